// One byte a pixel of a render target, for drawing through a shape: sprite shapes are stamped into it (their
// texels above an alpha cutoff), nested shapes by level, and draws then write only where it is non-zero.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"

namespace engine {

class Sprite;

class StencilPlane {
  public:
    // Every byte 0, for a target of this size.
    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t at(int x, int y) const { return bytes_[static_cast<std::size_t>(y) * width_ + x]; }

    // Pixels of `clip` whose centre falls on a texel of `sprite` with alpha above `alphaCutoff` (0..1) and
    // whose byte is `from` become `to`. The sprite's rectangle is drawn over `localRect`, placed by
    // `localToPixels` (an affine map from that rectangle's space to target pixels).
    void StampSprite(const Sprite& sprite, Rect localRect, const Matrix4x4& localToPixels, float alphaCutoff,
                     const PixelRect& clip, std::uint8_t from, std::uint8_t to);
    // The same for a plain rectangle.
    void StampRect(Rect localRect, const Matrix4x4& localToPixels, const PixelRect& clip, std::uint8_t from,
                   std::uint8_t to);
    // Bytes equal to `value` become 1, the others 0.
    void Keep(std::uint8_t value);
    // Zero bytes become 1, the others 0.
    void Invert();

  private:
    template <class Covered>
    void Stamp(Rect localRect, const Matrix4x4& localToPixels, const PixelRect& clip, std::uint8_t from,
               std::uint8_t to, const Covered& covered);

    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
