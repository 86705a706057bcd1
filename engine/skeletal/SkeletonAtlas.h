// One texture holding every part image of a skeleton, packed in shelves, with the place of each attachment's
// image in it. Packed once per skeleton data and level of detail, and shared by every skeleton drawn from that
// data at that level: SVG parts are rendered at the level's pixels per unit, so that a skeleton shown small draws
// from a texture near the size shown (fewer texels to fetch, and the drawing's own anti-aliasing at that size).
#pragma once

#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

class SkeletonAtlas {
  public:
    // The atlas of `data` at `pixelsPerUnit` (one of the levels LevelFor gives), packed on first use and kept
    // while the data lives.
    static std::shared_ptr<const SkeletonAtlas> For(const std::shared_ptr<const SkeletonData>& data,
                                                    float pixelsPerUnit = kSvgPixelsPerUnit);
    // SVG parts are rendered at most at this many pixels per skeleton unit (twice the authoring size, sharp on
    // screens that show the skeleton up to twice its size).
    static constexpr float kSvgPixelsPerUnit = 2;
    // The level for parts shown at `shownPixelsPerUnit`: the smallest of kSvgPixelsPerUnit, and below it steps
    // of a quarter octave down to an eighth of it, that is at least as sharp as shown.
    static float LevelFor(float shownPixelsPerUnit);

    // Packs the part images of `data`: PNG parts as they are, SVG parts rendered through the art service at
    // `pixelsPerUnit`. Parts with no file or a bad one are left out, named in one log line; their attachments
    // have no region.
    static std::shared_ptr<const SkeletonAtlas> Build(const SkeletonData& data,
                                                      float pixelsPerUnit = kSvgPixelsPerUnit);

    // nullptr when no part image could be loaded.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // The attachment's image in texture coordinates (0..1, bottom left), or nullptr when it has none.
    const Rect* Find(const RegionAttachment* attachment) const;
    // The part of the attachment's image (0..1 of it, bottom left) that holds every texel that is not clear,
    // a texel wider each way for the filter's reach; empty when all are clear, the whole image when it has no
    // region. Drawing only this much leaves out nothing but clear texels.
    Rect DrawnPart(const RegionAttachment* attachment) const;
    int regionCount() const { return static_cast<int>(regions_.size()); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    std::shared_ptr<Texture2D> texture_;
    std::map<const RegionAttachment*, Rect> regions_;
    std::map<const RegionAttachment*, Rect> drawn_;
    float pixelsPerUnit_ = kSvgPixelsPerUnit;
};

}  // namespace engine
