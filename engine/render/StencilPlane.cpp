/*
 * Marks the pixels of a render target that a placed rectangle or sprite shape covers, one byte for
 * each. Both public stamps go through the same template, which differs only in the test for a
 * covered point. A stamp changes only bytes equal to its starting value, so stamping 0 to 1 and
 * then 1 to 2 marks the overlap of two shapes as level 2. Keep and Invert then reduce the levels
 * to a 0 or 1 plane.
 */
#include "engine/render/StencilPlane.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

void StencilPlane::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Clears old content even when the size is unchanged.
    bytes_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

template <class Covered>
void StencilPlane::Stamp(Rect r, const Matrix4x4& m, const PixelRect& clipIn, std::uint8_t from, std::uint8_t to,
                         const Covered& covered) {
    if (r.width <= 0 || r.height <= 0)
        return;
    // The rectangle's corners in pixels bound the work; each pixel centre is taken back into the rectangle.
    const Vector3 corners[4] = {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.x, r.yMax(), 0}),
                                m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.y, 0})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Must come before the clamp, which would let NaN through to the integer conversion.
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)))
        return;
    // Far outside any target: clamped before becoming whole pixels.
    constexpr float kFar = 1 << 24;
    x0 = std::clamp(x0, -kFar, kFar);
    x1 = std::clamp(x1, -kFar, kFar);
    y0 = std::clamp(y0, -kFar, kFar);
    y1 = std::clamp(y1, -kFar, kFar);
    // Limiting the clip to the plane keeps the row indexing below within bytes_, whatever clip the
    // caller passes.
    const PixelRect clip = clipIn.Intersect({0, 0, width_, height_});
    const PixelRect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                        static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0)),
                        static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0))};
    const PixelRect area = box.Intersect(clip);
    if (area.empty())
        return;
    // The inverse of the 2D part: pixel = A * local + t.
    const float a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5], tx = m.m[12], ty = m.m[13];
    const float det = a * d - b * c;
    // A rectangle seen edge-on or scaled to nothing has no inverse and covers no pixel.
    if (det == 0 || !std::isfinite(det))
        return;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    for (int y = area.y; y < area.yMax(); ++y) {
        std::uint8_t* row = bytes_.data() + static_cast<std::size_t>(y) * width_;
        // Pixels are tested at their centres, hence the half. With a plain scale of 2 and no
        // offset, pixel 6 has its centre at 6.5 and maps back to local 3.25.
        const float py = static_cast<float>(y) + 0.5f - ty;
        for (int x = area.x; x < area.xMax(); ++x) {
            if (row[x] != from)
                continue;
            const float px = static_cast<float>(x) + 0.5f - tx;
            const float lx = ia * px + ib * py, ly = ic * px + id * py;
            const float u = (lx - r.x) / r.width, v = (ly - r.y) / r.height;
            // The ranges are half-open, so a centre exactly on the edge between two adjoining
            // rectangles counts for just one of them.
            if (u >= 0 && u < 1 && v >= 0 && v < 1 && covered(u, v))
                row[x] = to;
        }
    }
}

void StencilPlane::StampSprite(const Sprite& sprite, Rect localRect, const Matrix4x4& localToPixels, float alphaCutoff,
                               const PixelRect& clip, std::uint8_t from, std::uint8_t to) {
    const Texture2D* texture = sprite.texture().get();
    if (!texture || texture->width() <= 0 || texture->height() <= 0)
        return;
    const Rect texels = sprite.rect();
    const auto& pixels = texture->pixelData();
    const int tw = texture->width(), th = texture->height();
    // Alpha must exceed this whole number: a cutoff of 0.5 gives 127, so alpha 127 is outside and
    // 128 inside. A cutoff of 1 gives 255, which no texel exceeds.
    const int threshold = static_cast<int>(std::floor(Clamp01(alphaCutoff) * 255.0f));
    Stamp(localRect, localToPixels, clip, from, to, [&](float u, float v) {
        // The clamp keeps the lookup inside the texture when the sprite's rect reaches past its
        // edge; the border texel is then repeated.
        const int tx = std::clamp(static_cast<int>(texels.x + u * texels.width), 0, tw - 1);
        const int ty = std::clamp(static_cast<int>(texels.y + v * texels.height), 0, th - 1);
        return pixels[static_cast<std::size_t>(ty) * tw + tx].a > threshold;
    });
}

void StencilPlane::StampRect(Rect localRect, const Matrix4x4& localToPixels, const PixelRect& clip, std::uint8_t from,
                             std::uint8_t to) {
    Stamp(localRect, localToPixels, clip, from, to, [](float, float) { return true; });
}

// After nested stamps, Keep(2) leaves 1 only where the byte had reached exactly level 2; lower and
// higher levels both become 0.
void StencilPlane::Keep(std::uint8_t value) {
    for (std::uint8_t& b : bytes_)
        b = b == value ? 1 : 0;
}

void StencilPlane::Invert() {
    for (std::uint8_t& b : bytes_)
        b = b == 0 ? 1 : 0;
}

}  // namespace engine
