// One texture holding every part image of a skeleton, packed in shelves, with the place of each attachment's
// image in it. Packed once per skeleton data and shared by every skeleton drawn from that data.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

class SkeletonAtlas {
  public:
    // The atlas of `data`, packed on first use and kept while the data lives.
    static std::shared_ptr<const SkeletonAtlas> For(const std::shared_ptr<const SkeletonData>& data);
    // SVG parts are rendered at this many pixels per skeleton unit (twice the authoring size, sharp on
    // screens that show the skeleton up to twice its size).
    static constexpr float kSvgPixelsPerUnit = 2;

    // Packs the part images of `data`: PNG parts as they are, SVG parts rendered through the art service.
    // Parts with no file or a bad one are left out, named in one log line; their attachments have no region.
    static std::shared_ptr<const SkeletonAtlas> Build(const SkeletonData& data);

    // nullptr when no part image could be loaded.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // The attachment's image in texture coordinates (0..1, bottom left), or nullptr when it has none.
    const Rect* Find(const RegionAttachment* attachment) const;
    int regionCount() const { return static_cast<int>(regions_.size()); }

  private:
    std::shared_ptr<Texture2D> texture_;
    std::map<const RegionAttachment*, Rect> regions_;
};

}  // namespace engine
