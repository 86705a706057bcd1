/*
 * Converts a sprite's pixel rectangle into the local-space quad and the texture coordinates that
 * drawing code needs.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {
    if (texture_)
        name_ = texture_->name();
}

Bounds Sprite::bounds() const {
    // A 200x100 rect at 100 pixels per unit with pivot (0, 0) is 2x1 units centred on (1, 0.5), so
    // the pivot lands on the local origin.
    float w = rect_.width / pixelsPerUnit_, h = rect_.height / pixelsPerUnit_;
    Vector3 centre{(0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0};
    return Bounds(centre, {w, h, 0});
}

Rect Sprite::uvRect() const {
    // Avoids dividing by zero.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0)
        return {0, 0, 1, 1};
    float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

}  // namespace engine
