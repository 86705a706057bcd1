// The rasterizer's coverage walk: one triangle's setup in fixed point (see Rasterizer.h for the fill rule) and
// its rows, each split into the pixels before, inside and after its run of fully covered pixels. Inside the run
// no edge is tested; the pixels are handed to a pixel kernel in one call. Before and after it, each pixel's
// samples are tested one by one. A pixel kernel is any type with
//   void Begin(int x, int y);                        // attributes at the centre of pixel (x, y)
//   void Step();                                     // attributes one pixel to the right
//   bool Shade(Color32& out);                        // the current pixel's colour (false: draw nothing)
//   template <BlendMode B, int N>
//   void Run(Color32* px, int count);                // shades and blends `count` covered pixels of N samples,
//                                                    // stepping after each
// Attributes are stepped pixel by pixel from the row's first candidate pixel, as they always were, so a
// pixel's interpolated values (and so its colour) do not depend on how the row is split.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterTypes.h"

namespace engine::raster_detail {

constexpr int kSubBits = 8;
constexpr std::int64_t kSub = 1 << kSubBits;
constexpr float kCoordLimit = 2097152.0f;  // 2^21 pixels: keeps the 64-bit edge products exact

// Sample offsets of a pattern in 1/16 pixel from the pixel centre (x, y pairs).
struct SamplePattern {
    int count;
    int offsets[8][2];
};

// A linear function of the pixel position: value = base + dx * x + dy * y.
struct Plane {
    float base = 0, dx = 0, dy = 0;
    float At(float x, float y) const { return base + dx * x + dy * y; }
    bool flat() const { return dx == 0 && dy == 0; }
};

// One triangle ready to walk: corners snapped to 1/256 pixel and wound counter-clockwise, its three edge
// functions E(P) = dX * (P.y - A.y) - dY * (P.x - A.x) (positive inside, biased by the top-left rule), the
// offsets of each sample on each edge and the pixels whose samples can fall inside (within the clip).
struct TriangleSetup {
    std::uint32_t idx[3];
    Vector2 corners[3];  // the snapped corners in pixels, in winding order
    float invArea;
    std::int64_t stepX[3], stepY[3], ax[3], ay[3], bias[3];
    std::int64_t sampleOff[3][8], minOff[3], maxOff[3];
    int px0, px1, py0, py1;

    // The plane through the three corners' values of an attribute (given in winding order).
    Plane MakePlane(float a0, float a1, float a2) const {
        const Vector2* p = corners;
        float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y, e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
        float d1 = a1 - a0, d2 = a2 - a0;
        Plane pl;
        pl.dx = (d1 * e2y - d2 * e1y) * invArea;
        pl.dy = (d2 * e1x - d1 * e2x) * invArea;
        pl.base = a0 - pl.dx * p[0].x - pl.dy * p[0].y;
        return pl;
    }
};

// Sets up triangle `first / 3` of `mesh`; false when it draws nothing (bad indices, off the band, too far
// out, degenerate or outside the clip).
bool SetUpTriangle(const MeshView& mesh, const Vector2* screen, std::size_t first, const PixelRect& clip,
                   const SamplePattern& pattern, TriangleSetup& out);

// Walks every row of `t` inside the target's clip, drawing with `pixels` into a target of N samples a pixel.
template <BlendMode B, int N, class Pixels>
void ScanTriangle(const TriangleSetup& t, RasterTarget& target, Pixels& pixels) {
    constexpr bool kMulti = N > 1;
    constexpr int n = N;
    const std::size_t stride = static_cast<std::size_t>(target.width) * n;
    const std::int64_t sx[3] = {t.stepX[0] * kSub, t.stepX[1] * kSub, t.stepX[2] * kSub};
    auto maskAt = [&](const std::int64_t ev[3]) {
        std::uint32_t mask = 0;
        if (((ev[0] + t.maxOff[0]) | (ev[1] + t.maxOff[1]) | (ev[2] + t.maxOff[2])) < 0) return mask;
        for (int s = 0; s < n; ++s)
            if (((ev[0] + t.sampleOff[0][s]) | (ev[1] + t.sampleOff[1][s]) | (ev[2] + t.sampleOff[2][s])) >= 0)
                mask |= 1u << s;
        return mask;
    };

    for (int y = t.py0; y <= t.py1; ++y) {
        const std::int64_t cy = static_cast<std::int64_t>(y) * kSub + kSub / 2;
        const std::int64_t cx0 = static_cast<std::int64_t>(t.px0) * kSub + kSub / 2;
        std::int64_t ev[3];
        // A conservative span of the row from each edge; it also fixes where the attributes start.
        double lo = t.px0, hi = t.px1;
        bool empty = false;
        for (int e = 0; e < 3; ++e) {
            ev[e] = t.stepY[e] * (cy - t.ay[e]) + t.stepX[e] * (cx0 - t.ax[e]) + t.bias[e];
            const std::int64_t reach = ev[e] + t.maxOff[e];  // best sample value at px0
            if (sx[e] == 0) {
                if (reach < 0) empty = true;
            } else if (sx[e] > 0) {
                lo = std::max(lo, t.px0 + std::floor(static_cast<double>(-reach) / sx[e]) - 1);
            } else {
                hi = std::min(hi, t.px0 + std::ceil(static_cast<double>(-reach) / sx[e]) + 1);
            }
        }
        if (empty || lo > hi) continue;
        const int x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
        for (int e = 0; e < 3; ++e) ev[e] += sx[e] * (x0 - t.px0);
        pixels.Begin(x0, y);
        Color32* row = target.samples + static_cast<std::size_t>(y) * stride;
        auto advance = [&] {
            ev[0] += sx[0];
            ev[1] += sx[1];
            ev[2] += sx[2];
            pixels.Step();
        };

        // Up to the first fully covered pixel.
        int x = x0;
        for (; x <= x1; ++x) {
            if (((ev[0] + t.minOff[0]) | (ev[1] + t.minOff[1]) | (ev[2] + t.minOff[2])) >= 0) break;
            if constexpr (kMulti) {
                if (const std::uint32_t mask = maskAt(ev)) {
                    Color32 s;
                    if (pixels.Shade(s)) pixel::BlendMasked<B, N>(row + static_cast<std::size_t>(x) * n, s, mask);
                }
            }
            advance();
        }
        if (x > x1) continue;

        // The run lasts while every edge that falls along the row keeps all samples inside.
        std::int64_t last = x1;
        for (int e = 0; e < 3; ++e)
            if (sx[e] < 0) last = std::min(last, x + (ev[e] + t.minOff[e]) / -sx[e]);
        const int count = static_cast<int>(last - x + 1);
        pixels.template Run<B, N>(row + static_cast<std::size_t>(x) * n, count);
        if constexpr (!kMulti) continue;  // a convex triangle's row of single samples ends with its run

        // After the run each sample's coverage only shrinks, so the row ends at the first empty pixel.
        for (int e = 0; e < 3; ++e) ev[e] += sx[e] * count;
        for (x += count; x <= x1; ++x) {
            const std::uint32_t mask = maskAt(ev);
            if (!mask) break;
            Color32 s;
            if (pixels.Shade(s)) pixel::BlendMasked<B, N>(row + static_cast<std::size_t>(x) * n, s, mask);
            advance();
        }
    }
}

// The usual Run: shade, blend and step pixel by pixel.
template <BlendMode B, int N, class Pixels>
[[gnu::always_inline]] inline void RunEach(Pixels& pixels, Color32* px, int count) {
    for (int i = 0; i < count; ++i, px += N) {
        Color32 s;
        if (pixels.Shade(s)) pixel::BlendPixel<B, N>(px, s);
        pixels.Step();
    }
}

}  // namespace engine::raster_detail
