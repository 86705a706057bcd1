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
// A pixel's attributes are those of the row's first candidate pixel plus k steps (k the pixels between them,
// start + k × step in float), so its interpolated values (and so its colour) do not depend on how the row is
// split, and a kernel can find any pixel's without stepping through the ones before it.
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

// floor(a / b) as the rasterizer always found it: the double quotient rounded down (or, with `ceiling`,
// minus the double quotient rounded up: then b < 0 and the result is floor(a / -b)).
inline std::int64_t FloorOfQuotient(std::int64_t a, std::int64_t b, bool ceiling = false) {
    const double q = static_cast<double>(a) / static_cast<double>(b);
    return static_cast<std::int64_t>(ceiling ? -std::ceil(q) : std::floor(q));
}

// floor(A / s) for A = -reach and s = |sx|, kept as quotient and remainder from row to row (A steps by
// -rowStep). For sx > 0 that is the double quotient's floor; for sx < 0, minus its ceiling.
struct EdgeWalk {
    std::int64_t q = 0, r = 0, dq = 0, dr = 0, s = 1;
    // False when the numbers over `rows` more rows leave the range where the double quotient is exact.
    bool Start(std::int64_t reach, std::int64_t rowStep, std::int64_t sx, int rows) {
        constexpr std::int64_t kExact = std::int64_t{1} << 51;
        auto small = [&](std::int64_t v) { return v > -kExact && v < kExact; };
        const std::int64_t a = -reach, d = -rowStep;
        s = sx > 0 ? sx : -sx;
        std::int64_t travel = 0;
        if (!small(a) || !small(d) || s >= kExact || __builtin_mul_overflow(d, rows, &travel) || !small(travel) ||
            !small(a + travel))
            return false;
        q = FloorDiv(a, s);
        r = a - q * s;
        dq = FloorDiv(d, s);
        dr = d - dq * s;
        return true;
    }
    [[gnu::always_inline]] void Step() {
        // Without a branch: the carry is as likely as not.
        r += dr;
        const std::int64_t carry = r >= s ? 1 : 0;
        q += dq + carry;
        r -= s & -carry;
    }

  private:
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        std::int64_t q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }
};

// How many pixels past the current one an edge keeps all samples inside: floor(m / s) for m >= 0, s > 0
// (through a double division while that is exact: it is much quicker than a 64-bit one).
inline std::int64_t PixelsInside(std::int64_t m, std::int64_t s) {
    constexpr std::int64_t kExact = std::int64_t{1} << 51;
    if (m < kExact && s < kExact)
        return static_cast<std::int64_t>(static_cast<double>(m) / static_cast<double>(s));
    return m / s;
}

// The three edge values of each of a pixel's N samples, stepped along a row together; a pixel's coverage
// mask is read from their signs.
template <int N>
class SampleEdges {
  public:
    SampleEdges(const TriangleSetup& t, const std::int64_t sx[3]) : t_(t) {
#if COLOURING_PIXELS_SSE2
        for (int e = 0; e < 3; ++e)
            step_[e] = _mm_set1_epi64x(sx[e]);
#else
        for (int e = 0; e < 3; ++e)
            step_[e] = sx[e];
#endif
    }
    // Values at the pixel whose centre values are `ev`.
    void Start(const std::int64_t ev[3]) {
        for (int e = 0; e < 3; ++e)
#if COLOURING_PIXELS_SSE2
            for (int k = 0; k < N / 2; ++k)
                v_[e][k] = _mm_set_epi64x(ev[e] + t_.sampleOff[e][2 * k + 1], ev[e] + t_.sampleOff[e][2 * k]);
#else
            for (int s = 0; s < N; ++s)
                v_[e][s] = ev[e] + t_.sampleOff[e][s];
#endif
    }
    [[gnu::always_inline]] void Step() {
        for (int e = 0; e < 3; ++e)
#if COLOURING_PIXELS_SSE2
            for (int k = 0; k < N / 2; ++k)
                v_[e][k] = _mm_add_epi64(v_[e][k], step_[e]);
#else
            for (int s = 0; s < N; ++s)
                v_[e][s] += step_[e];
#endif
    }
    // Bit s set when sample s is inside all three edges.
    [[gnu::always_inline]] std::uint32_t Mask() const {
        std::uint32_t outside = 0;
#if COLOURING_PIXELS_SSE2
        // The sign bits of the 64-bit lanes, read as doubles' signs.
        for (int k = 0; k < N / 2; ++k) {
            const __m128i any = _mm_or_si128(_mm_or_si128(v_[0][k], v_[1][k]), v_[2][k]);
            outside |= static_cast<std::uint32_t>(_mm_movemask_pd(_mm_castsi128_pd(any))) << (2 * k);
        }
#else
        for (int s = 0; s < N; ++s)
            outside |= ((v_[0][s] | v_[1][s] | v_[2][s]) < 0 ? 1u : 0u) << s;
#endif
        return ~outside & ((1u << N) - 1u);
    }

  private:
    const TriangleSetup& t_;
#if COLOURING_PIXELS_SSE2
    __m128i step_[3];
    __m128i v_[3][N / 2];
#else
    std::int64_t step_[3];
    std::int64_t v_[3][N];
#endif
};

// Walks every row of `t` inside the target's clip, drawing with `pixels` into a target of N samples a pixel.
template <BlendMode B, int N, class Pixels>
void ScanTriangle(const TriangleSetup& t, RasterTarget& target, Pixels& pixels) {
    constexpr bool kMulti = N > 1;
    constexpr int n = N;
    const std::size_t stride = static_cast<std::size_t>(target.width) * n;
    const std::int64_t sx[3] = {t.stepX[0] * kSub, t.stepX[1] * kSub, t.stepX[2] * kSub};
    constexpr std::uint32_t kFull = (1u << N) - 1u;
    SampleEdges<kMulti ? N : 2> edges(t, sx);

    // Edge values at the first row's px0, one row up each step.
    std::int64_t rowEv[3];
    {
        const std::int64_t cy = static_cast<std::int64_t>(t.py0) * kSub + kSub / 2;
        const std::int64_t cx0 = static_cast<std::int64_t>(t.px0) * kSub + kSub / 2;
        for (int e = 0; e < 3; ++e)
            rowEv[e] = t.stepY[e] * (cy - t.ay[e]) + t.stepX[e] * (cx0 - t.ax[e]) + t.bias[e];
    }
    // Each slanted edge bounds the row at floor(-reach / sx) pixels from px0 (reach: the edge's best sample
    // there). That bound was always taken from a double division; it equals the exact floor (or ceiling) of
    // the quotient while the numbers stay below 2^51, so it is walked from row to row without dividing.
    EdgeWalk walk[3];
    bool walked = true;
    for (int e = 0; e < 3; ++e)
        if (sx[e] != 0)
            walked = walked && walk[e].Start(rowEv[e] + t.maxOff[e], t.stepY[e] * kSub, sx[e], t.py1 - t.py0);

    for (int y = t.py0; y <= t.py1; ++y, rowEv[0] += t.stepY[0] * kSub, rowEv[1] += t.stepY[1] * kSub,
             rowEv[2] += t.stepY[2] * kSub, walk[0].Step(), walk[1].Step(), walk[2].Step()) {
        std::int64_t ev[3] = {rowEv[0], rowEv[1], rowEv[2]};
        // A conservative span of the row from each edge; it also fixes where the attributes start.
        std::int64_t lo = t.px0, hi = t.px1;
        bool empty = false;
        for (int e = 0; e < 3; ++e) {
            const std::int64_t reach = ev[e] + t.maxOff[e];  // best sample value at px0
            if (sx[e] == 0) {
                if (reach < 0)
                    empty = true;
            } else if (sx[e] > 0) {
                lo = std::max(lo, t.px0 + (walked ? walk[e].q : FloorOfQuotient(-reach, sx[e])) - 1);
            } else {
                hi = std::min(hi, t.px0 - (walked ? walk[e].q : FloorOfQuotient(-reach, sx[e], true)) + 1);
            }
        }
        if (empty || lo > hi)
            continue;
        const int x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
        for (int e = 0; e < 3; ++e)
            ev[e] += sx[e] * (x0 - t.px0);
        pixels.Begin(x0, y);
        Color32* row = target.samples + static_cast<std::size_t>(y) * stride;
        auto advance = [&] {
            ev[0] += sx[0];
            ev[1] += sx[1];
            ev[2] += sx[2];
            if constexpr (kMulti)
                edges.Step();
            pixels.Step();
        };

        // Up to the first fully covered pixel.
        int x = x0;
        if constexpr (kMulti) {
            edges.Start(ev);
            for (; x <= x1; ++x) {
                const std::uint32_t mask = edges.Mask();
                if (mask == kFull)
                    break;
                if (mask) {
                    Color32 s;
                    if (pixels.Shade(s))
                        pixel::BlendMasked<B, N>(row + static_cast<std::size_t>(x) * n, s, mask);
                }
                advance();
            }
        } else {
            for (; x <= x1 && (ev[0] | ev[1] | ev[2]) < 0; ++x)
                advance();
        }
        if (x > x1)
            continue;

        // The run lasts while every edge that falls along the row keeps all samples inside.
        std::int64_t last = x1;
        for (int e = 0; e < 3; ++e)
            if (sx[e] < 0)
                last = std::min(last, x + PixelsInside(ev[e] + t.minOff[e], -sx[e]));
        const int count = static_cast<int>(last - x + 1);
        pixels.template Run<B, N>(row + static_cast<std::size_t>(x) * n, count);
        if constexpr (!kMulti)
            continue;  // a convex triangle's row of single samples ends with its run

        // After the run each sample's coverage only shrinks, so the row ends at the first empty pixel.
        for (int e = 0; e < 3; ++e)
            ev[e] += sx[e] * count;
        edges.Start(ev);
        for (x += count; x <= x1; ++x) {
            const std::uint32_t mask = edges.Mask();
            if (!mask)
                break;
            Color32 s;
            if (pixels.Shade(s))
                pixel::BlendMasked<B, N>(row + static_cast<std::size_t>(x) * n, s, mask);
            advance();
        }
    }
}

// The usual Run: shade, blend and step pixel by pixel.
template <BlendMode B, int N, class Pixels>
[[gnu::always_inline]] inline void RunEach(Pixels& pixels, Color32* px, int count) {
    for (int i = 0; i < count; ++i, px += N) {
        Color32 s;
        if (pixels.Shade(s))
            pixel::BlendPixel<B, N>(px, s);
        pixels.Step();
    }
}

// A pixel kernel drawn through a stencil: pixels whose stencil byte is 0 are stepped over, the rest are the
// inner kernel's own (so a masked pixel gets exactly the colour it would get unmasked).
template <class Inner>
class StencilPixels {
  public:
    StencilPixels(Inner& inner, const std::uint8_t* stencil, int width)
        : inner_(inner), stencil_(stencil), width_(static_cast<std::size_t>(width)) {}
    void Begin(int x, int y) {
        inner_.Begin(x, y);
        row_ = stencil_ + static_cast<std::size_t>(y) * width_;
        x_ = x;
    }
    [[gnu::always_inline]] void Step() {
        inner_.Step();
        ++x_;
    }
    [[gnu::always_inline]] bool Shade(Color32& out) { return row_[x_] != 0 && inner_.Shade(out); }
    template <BlendMode B, int N>
    void Run(Color32* px, int count) {
        int i = 0;
        while (i < count) {
            if (row_[x_] == 0) {
                Step();
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < count && row_[x_ + (j - i)] != 0)
                ++j;
            inner_.template Run<B, N>(px + static_cast<std::size_t>(i) * N, j - i);
            x_ += j - i;
            i = j;
        }
    }

  private:
    Inner& inner_;
    const std::uint8_t* stencil_;
    std::size_t width_;
    const std::uint8_t* row_ = nullptr;
    int x_ = 0;
};

// ScanTriangle through the target's stencil when it has one.
template <BlendMode B, int N, class Pixels>
void ScanTriangleStencilled(const TriangleSetup& t, RasterTarget& target, Pixels& pixels) {
    if (target.stencil) {
        StencilPixels<Pixels> stencilled(pixels, target.stencil, target.width);
        ScanTriangle<B, N>(t, target, stencilled);
    } else {
        ScanTriangle<B, N>(t, target, pixels);
    }
}

}  // namespace engine::raster_detail
