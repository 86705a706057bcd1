// Plain types shared by the rasterizer, the shaders and the draw paths: blend modes, the per-pixel inputs of
// a fragment program, a pixel rectangle, a view of mesh data and a view of a render target.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// How a fragment's colour meets the target.
//  Alpha:    rgb = src.rgb * a + dst.rgb * (1 - a); alpha = a + dst.a * (1 - a), so an opaque target stays
//            opaque and opaque work ends at alpha 1. Worked in 8-bit steps: a and src are rounded to bytes
//            first, each product divided by 255 with rounding.
//  Additive: rgb = dst.rgb + src.rgb * a; alpha = dst.a + a (clamped).
//  Replace:  the fragment's colour and alpha as they are.
//  Multiply: rgb = dst.rgb * (src.rgb * a + (1 - a)), darkening only; alpha as Alpha.
//  Screen:   rgb = dst.rgb + src.rgb * a * (1 - dst.rgb), lightening only; alpha as Alpha.
enum class BlendMode { Alpha, Additive, Replace, Multiply, Screen };

// What a fragment program reads, interpolated at the pixel centre.
struct Varyings {
    Color color{1, 1, 1, 1};  // vertex colour
    Vector2 uv0{};            // first UV set
    Vector2 uv2{};            // second UV set
    Vector2 uv3{};            // third UV set
    int x = 0, y = 0;         // the pixel (row 0 at the bottom)
};

// Flags a fragment program sets in its kInputs so the rasterizer interpolates only what it reads.
enum VaryingInput : unsigned {
    kInputColor = 1u << 0,
    kInputUV0 = 1u << 1,
    kInputUV2 = 1u << 2,
    kInputUV3 = 1u << 3,
};

// A rectangle of whole pixels; (x, y) is its bottom-left pixel.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr PixelRect Intersect(const PixelRect& o) const {
        int x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        int x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
};

// Triangles to draw: positions and optional per-vertex attributes (null arrays read as white / zero).
struct MeshView {
    const Vector3* positions = nullptr;
    std::size_t vertexCount = 0;
    const Color* colors = nullptr;
    const Vector2* uv0 = nullptr;
    const Vector2* uv2 = nullptr;
    const Vector2* uv3 = nullptr;
    const std::uint32_t* indices = nullptr;  // three a triangle
    std::size_t indexCount = 0;
};

// Where triangles land: the sample buffer of a target, the viewport that clip space maps onto (pixels,
// fractional allowed), the scissor rectangle nothing is written outside of and an optional stencil: one byte
// a pixel (rows of `width`), nothing written where it is 0 (a mask's shape).
struct RasterTarget {
    Color32* samples = nullptr;  // width × height × sampleCount, the samples of one pixel side by side
    int width = 0, height = 0;
    int sampleCount = 1;  // 1, 2, 4 or 8
    Rect viewport;        // clip space (-1..1) maps onto this pixel rectangle
    PixelRect clip;       // inside the target
    const std::uint8_t* stencil = nullptr;
};

}  // namespace engine
