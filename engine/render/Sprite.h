// A rectangle of a texture drawn as a quad: its rectangle in texture pixels, its pivot and its pixels per
// unit (how many texture pixels make one world unit), and a border for nine-slice drawing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
  public:
    // `rect` in texture pixels, `pivot` normalised within the rect ((0.5, 0.5) is the centre).
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
           Vector4 border = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100, Vector4 border = {}) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top in pixels.
    Vector4 border() const { return border_; }
    // The quad in local units around the pivot.
    Bounds bounds() const;
    // Texture coordinates of the rect: x, y of the bottom-left corner and the width and height (0..1).
    Rect uvRect() const;

  private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
