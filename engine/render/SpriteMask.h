// A mask shaped like a sprite: where the sprite's alpha is above the cutoff, sprite renderers that are
// visible inside masks show and those visible outside masks are hidden. A custom range limits the mask to
// renderers sorted after its back (sorting layer and order) and up to its front. The mask itself is never
// drawn. Without a sprite it logs an error once and masks nothing: inside-mask renderers then draw nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"
#include "engine/render/SpriteMaskInteraction.h"

namespace engine {

class Sprite;
class StencilPlane;

class SpriteMask : public Component {
  public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        reported_ = false;
    }
    // Texels with alpha at or below this (0..1) are outside the shape.
    float alphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = Clamp01(cutoff); }
    bool isCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool active) { customRange_ = active; }
    int frontSortingLayerID() const { return frontLayer_; }
    void SetFrontSortingLayerID(int id) { frontLayer_ = id; }
    int frontSortingOrder() const { return frontOrder_; }
    void SetFrontSortingOrder(int order) { frontOrder_ = order; }
    int backSortingLayerID() const { return backLayer_; }
    void SetBackSortingLayerID(int id) { backLayer_ = id; }
    int backSortingOrder() const { return backOrder_; }
    void SetBackSortingOrder(int order) { backOrder_ = order; }

    // True when a renderer on the layer at `layerValue` (SortingLayer::GetLayerValueFromID) with `order`
    // falls within the mask's range (always without a custom range).
    bool Affects(int layerValue, int order) const;
    // Marks the pixels of `plane` inside `clip` that the shape covers, the shape placed by `worldToPixels`.
    // False, with one logged error, when the mask has no sprite.
    bool Stamp(const Matrix4x4& worldToPixels, StencilPlane& plane, const PixelRect& clip);

    // Enabled masks, in the order they were enabled.
    static const std::vector<SpriteMask*>& all();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
    bool customRange_ = false;
    int frontLayer_ = 0, frontOrder_ = 0, backLayer_ = 0, backOrder_ = 0;
    bool reported_ = false;
};

}  // namespace engine
