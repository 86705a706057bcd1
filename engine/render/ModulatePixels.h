// Pixel kernels for programs described by a Modulation (see Modulation.h and RasterScan.h): colour × texel,
// with the colour flat over the triangle or interpolated, the texel read by point or bilinear filtering or
// not at all. Float work is done four channels at a time in the order TextureSampler::Sample and the
// built-in programs use, so the bytes are theirs (flat bilinear ones come within a unit of them). Flat colours
// without a texture draw whole runs at once; flat colours with point filtering reuse the last result while the
// texel repeats; bilinear runs of a flat colour within 0..1 are filtered in fixed point (FixedBilinear.h), eight
// pixels at a time with AVX2 (upright ones through the texel rows a draw has filtered already, UprightRows.h),
// others reuse the texels they share and are shaded and blended four pixels at a time; fully transparent texels
// are skipped unless the blend replaces.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/render/FixedBilinear.h"
#include "engine/render/Modulation.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterScan.h"
#include "engine/render/UprightRows.h"

namespace engine::raster_detail {

enum class TexelFetch { None, Point, Bilinear };

// For a flat colour and point filtering each output channel depends on one texel channel only: the bytes
// of colour × texel for every texel value, built once per colour and looked up per pixel.
struct TexelTable {
    pixel::F4 colour{};
    bool valid = false;
    bool identity = false;  // every byte maps to itself (a white colour): nothing to look up
    std::uint8_t bytes[4][256];

    template <Modulation::Texel Use>
    const TexelTable& For(pixel::F4 c) {
        using Bits = std::array<std::uint32_t, 4>;
        if (valid && std::bit_cast<Bits>(c) == std::bit_cast<Bits>(colour))
            return *this;
        colour = c;
        valid = true;
        for (int b = 0; b < 256; ++b) {
            const float t = kByteToFloat.values[b];
            const pixel::F4 texel = Use == Modulation::Texel::AlphaOnly ? pixel::F4{1, 1, 1, t} : pixel::Splat(t);
            const Color32 out = pixel::ToBytes(c * texel);
            bytes[0][b] = out.r;
            bytes[1][b] = out.g;
            bytes[2][b] = out.b;
            bytes[3][b] = out.a;
        }
        identity = true;
        for (int channel = 0; channel < 4; ++channel)
            for (int b = 0; b < 256; ++b)
                identity = identity && bytes[channel][b] == b;
        return *this;
    }
    Color32 Look(Color32 t) const { return {bytes[0][t.r], bytes[1][t.g], bytes[2][t.b], bytes[3][t.a]}; }
};

// What a draw's kernels keep over its triangles.
struct KernelScratch {
    TexelTable table;
#if COLOURING_PIXELS_AVX2
    UprightRows upright;
#endif
};

template <bool Flat, Modulation::Texel Use, TexelFetch Fetch, BlendMode B>
class ModulatePixels {
  public:
    static_assert((Use == Modulation::Texel::None) == (Fetch == TexelFetch::None));
    static constexpr bool kLookUp = Flat && Fetch == TexelFetch::Point;
    // Flat bilinear pixels are filtered in fixed point (see FixedBilinear.h) when the colour allows it.
    static constexpr bool kFixed = Flat && Fetch == TexelFetch::Bilinear;
    static constexpr bool kAlphaOnly = Use == Modulation::Texel::AlphaOnly;

    // `colour` and `uv` are the triangle's planes (colour unused when flat, uv unused without a texel);
    // `flatColour` is the colour of a flat triangle, before the tint; `scratch` is kept over the draw's triangles.
    ModulatePixels(const Modulation& m, [[maybe_unused]] Color flatColour, const Plane* colour, const Plane* uv,
                   [[maybe_unused]] KernelScratch& scratch)
        : sampler_(m.sampler), colourPlanes_(colour), uvPlanes_(uv) {
        tint_ = pixel::Load(m.tint);
        if constexpr (Flat)
            flat_ = m.colour == Modulation::Colour::Tint ? tint_ : pixel::Load(flatColour) * tint_;
        if constexpr (kFixed) {
            fixed_ = FixedColour(flat_, Use == Modulation::Texel::AlphaOnly);
            useFixed_ = fixed_.usable;
        }
        if constexpr (!Flat)
            dColour_ = F4{colour[0].dx, colour[1].dx, colour[2].dx, colour[3].dx};
        if constexpr (kLookUp)
            table_ = &scratch.table.For<Use>(flat_);
#if COLOURING_PIXELS_AVX2
        if constexpr (kFixed)
            upright_ = &scratch.upright;
#endif
        if constexpr (Fetch != TexelFetch::None) {
            du_ = uv[0].dx;
            dv_ = uv[1].dx;
            // Adding ±0 leaves v as it is (up to the sign of a zero, which no result sees): texel rows are the
            // row's own.
            vFixed_ = dv_ == 0;
            width_ = static_cast<float>(sampler_.width);
            height_ = static_cast<float>(sampler_.height);
        }
    }

    void Begin(int x, int y) {
        const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        k_ = 0;
        x_ = x;
        if constexpr (!Flat) {
            const Plane* c = colourPlanes_;
            colour0_ = F4{c[0].At(fx, fy), c[1].At(fx, fy), c[2].At(fx, fy), c[3].At(fx, fy)};
            colour_ = colour0_;
        }
        if constexpr (Fetch != TexelFetch::None) {
            u0_ = u_ = uvPlanes_[0].At(fx, fy);
            v0_ = v_ = uvPlanes_[1].At(fx, fy);
            if constexpr (kFixed)
                uRow_ = uvPlanes_[0].At(0.5f, fy);
            if (vFixed_)
                Rows();
        }
    }

    [[gnu::always_inline]] void Step() {
        Advance(1);
    }

    [[gnu::always_inline]] bool Shade(Color32& out) {
        const F4 c = Flat ? flat_ : colour_ * tint_;
        if constexpr (Fetch == TexelFetch::None) {
            out = pixel::ToBytes(c);
            return true;
        } else if constexpr (Fetch == TexelFetch::Point) {
            if (!vFixed_)
                Rows();
            const float su = (u_ * sampler_.scale.x + sampler_.offset.x) * width_;
            const Color32 t = rowA_[sampler_.WrapX(pixel::FloorToInt(su))];
            // Alpha 0 times anything finite is 0 (and NaN rounds to 0 too): nothing to blend.
            if (B != BlendMode::Replace && t.a == 0)
                return false;
            if constexpr (kLookUp)
                out = table_->Look(t);
            else
                out = pixel::ToBytes(c * Expand(t));
            return true;
        } else {
            if (!vFixed_)
                Rows();
            if constexpr (kFixed)
                if (useFixed_)
                    return ShadeFixed(vFixed_ ? UprightU(x_ + k_) : u_, out);
            return ShadeBilinear(u_, c, out);
        }
    }

    template <BlendMode RunB, int N>
    void Run(Color32* px, int count) {
        static_assert(RunB == B);
        if constexpr (Flat && Fetch == TexelFetch::None) {
            // Nothing varies: one colour over the whole run (stepping changes nothing either).
            pixel::BlendConstant<B>(px, static_cast<std::size_t>(count) * N, pixel::ToBytes(flat_));
        } else {
#if COLOURING_PIXELS_SSE2
            if constexpr (Fetch == TexelFetch::Bilinear && N == 1 && B == BlendMode::Alpha) {
                if (useFixed_) {
#if COLOURING_PIXELS_AVX2
                    // Without AVX2 the fixed-point pixels are Shade's one at a time.
                    if (pixel::HasAvx2()) {
                        const int done = vFixed_ ? RunUprightEight(px, count) : RunFixedTurnedEight(px, count);
                        px += done;
                        count -= done;
                    }
#endif
                } else if (vFixed_) {
                    const int done = RunFour(px, count);
                    px += done;
                    count -= done;
                }
            }
            if constexpr (kLookUp && N == 1 && B == BlendMode::Alpha) {
                if (vFixed_) {
#if COLOURING_PIXELS_AVX2
                    if (pixel::HasAvx2()) {
                        const int done = RunPointEight(px, count);
                        px += done;
                        count -= done;
                    }
#endif
                    const int done = RunPointFour(px, count);
                    px += done;
                    count -= done;
                }
            }
#endif
            RunEach<B, N>(*this, px, count);
        }
    }

  private:
    using F4 = pixel::F4;

    // The four texels around a bilinear sample (columns xa and xb of two rows), as floats unless they are all
    // clear. The last four are kept: a run over a magnified texture meets the same ones again, and a step of
    // one texel to the right keeps the right-hand pair as the new left-hand one.
    struct QuadCache {
        int xa = -1, xb = -1;
        const Color32* rowA = nullptr;
        const Color32* rowB = nullptr;
        std::uint32_t t00 = 0, t10 = 0, t01 = 0, t11 = 0;  // as words (alpha in the top byte)
        bool clear = false;
        bool floats = false;  // c00..c11 hold t00..t11
        F4 c00{}, c10{}, c01{}, c11{};
    };
    [[gnu::always_inline]] static void Quad(QuadCache& q, const Color32* rowA, const Color32* rowB, int xa, int xb) {
        const bool sameRows = rowA == q.rowA && rowB == q.rowB;
        if (sameRows && xa == q.xa && xb == q.xb)
            return;
        const auto* a = reinterpret_cast<const pixel::Word*>(rowA);
        const auto* b = reinterpret_cast<const pixel::Word*>(rowB);
        const bool shifted = sameRows && xa == q.xb;
        if (shifted) {
            q.t00 = q.t10;
            q.t01 = q.t11;
        } else {
            q.t00 = a[xa];
            q.t01 = b[xa];
        }
        q.t10 = a[xb];
        q.t11 = b[xb];
        q.xa = xa;
        q.xb = xb;
        q.rowA = rowA;
        q.rowB = rowB;
        q.clear = ((q.t00 | q.t10 | q.t01 | q.t11) >> 24) == 0;
        if (B == BlendMode::Replace || !q.clear) {
            if (shifted && q.floats) {
                q.c00 = q.c10;
                q.c01 = q.c11;
            } else {
                q.c00 = Expand(pixel::FromBits(q.t00));
                q.c01 = Expand(pixel::FromBits(q.t01));
            }
            q.c10 = Expand(pixel::FromBits(q.t10));
            q.c11 = Expand(pixel::FromBits(q.t11));
            q.floats = true;
        } else {
            q.floats = false;
        }
    }

#if COLOURING_PIXELS_SSE2
    // Shades and blends whole groups of four bilinear pixels (single samples, alpha blending, texel rows
    // fixed over the run): the four texel positions are found together, the four colours rounded to bytes
    // together and blended together. Every value is the one Shade finds for its pixel, so the pixels are Shade's.
    // Returns how many pixels it did.
    int RunFour(Color32* px, int count) {
        // Local copies: the compiler need not read them again after every store of pixels.
        const TextureSampler sampler = sampler_;
        const Color32* const rowA = rowA_;
        const Color32* const rowB = rowB_;
        const F4 fy = fy_;
        QuadCache q = quad_;
        const __m128 scale = _mm_set1_ps(sampler.scale.x), offset = _mm_set1_ps(sampler.offset.x);
        const __m128 width = _mm_set1_ps(width_);
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            alignas(16) float u[4];
            F4 colour[4];
            for (int k = 0; k < 4; ++k) {
                u[k] = u_;
                colour[k] = Flat ? flat_ : colour_ * tint_;
                Step();
            }
            const __m128 su =
                _mm_sub_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_load_ps(u), scale), offset), width), _mm_set1_ps(0.5f));
            // pixel::FloorToInt lane by lane: clamped (NaN to -1e9), truncated, one down where that went up.
            const __m128 clamped = _mm_min_ps(_mm_max_ps(su, _mm_set1_ps(-1e9f)), _mm_set1_ps(1e9f));
            __m128i xi = _mm_cvttps_epi32(clamped);
            xi = _mm_add_epi32(xi, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(xi), clamped)));
            alignas(16) int x0[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(x0), xi);
            alignas(16) float fx[4];
            _mm_store_ps(fx, _mm_sub_ps(su, _mm_cvtepi32_ps(xi)));
            F4 out[4];
            for (int k = 0; k < 4; ++k) {
                Quad(q, rowA, rowB, sampler.WrapX(x0[k]), sampler.WrapX(x0[k] + 1));
                if (q.clear) {
                    out[k] = F4{0, 0, 0, 0};
                    continue;
                }
                const F4 wx = pixel::Splat(fx[k]);
                const F4 bottom = q.c00 + (q.c10 - q.c00) * wx;
                const F4 top = q.c01 + (q.c11 - q.c01) * wx;
                F4 t = bottom + (top - bottom) * fy;
                if constexpr (Use == Modulation::Texel::AlphaOnly)
                    t = F4{1, 1, 1, t[3]};
                out[k] = colour[k] * t;
            }
            pixel::BlendAlpha4(px + i, pixel::ToBytes4(out));
        }
        quad_ = q;
        return i;
    }
#endif

#if COLOURING_PIXELS_SSE2
    // Point filtering of a flat colour over fixed texel rows (single samples, alpha blending), four pixels at a
    // time: the four texel columns are found together (the same float steps as Shade), read with one load where
    // they lie side by side, looked up and blended together. A texel (or a looked-up colour) of alpha 0 leaves its
    // target pixel as it is, as Shade's skipping it does. Returns how many pixels it did.
    int RunPointFour(Color32* px, int count) {
        const TextureSampler sampler = sampler_;
        const Color32* const row = rowA_;
        const TexelTable& table = *table_;
        const __m128 scale = _mm_set1_ps(sampler.scale.x), offset = _mm_set1_ps(sampler.offset.x);
        const __m128 width = _mm_set1_ps(width_);
        const __m128i lastColumn = _mm_set1_epi32(sampler.width - 1);
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            alignas(16) float u[4];
            for (int k = 0; k < 4; ++k) {
                u[k] = u_;
                Step();
            }
            const __m128 su = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_load_ps(u), scale), offset), width);
            const __m128 clamped = _mm_min_ps(_mm_max_ps(su, _mm_set1_ps(-1e9f)), _mm_set1_ps(1e9f));
            __m128i xi = _mm_cvttps_epi32(clamped);
            xi = _mm_add_epi32(xi, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(xi), clamped)));
            alignas(16) int x[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(x), xi);
            const bool inside = _mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi32(xi, _mm_setzero_si128()),
                                                               _mm_cmpgt_epi32(xi, lastColumn))) == 0;
            __m128i texels;
            if (inside && x[1] == x[0] + 1 && x[2] == x[0] + 2 && x[3] == x[0] + 3) {
                texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x[0]));
            } else {
                const auto* words = reinterpret_cast<const pixel::Word*>(row);
                alignas(16) std::uint32_t t[4];
                for (int k = 0; k < 4; ++k)
                    t[k] = words[inside ? x[k] : sampler.WrapX(x[k])];
                texels = _mm_load_si128(reinterpret_cast<const __m128i*>(t));
            }
            if (!table.identity) {
                alignas(16) Color32 looked[4];
                _mm_store_si128(reinterpret_cast<__m128i*>(looked), texels);
                for (Color32& c : looked)
                    c = table.Look(c);
                texels = _mm_load_si128(reinterpret_cast<const __m128i*>(looked));
            }
            pixel::BlendAlpha4(px + i, texels);
        }
        return i;
    }
#endif

    // ShadeBilinear in fixed point: the flat colour's pixel as FilterFixed finds it.
    [[gnu::always_inline]] bool ShadeFixed(float uValue, Color32& out) {
        float u = (uValue * sampler_.scale.x + sampler_.offset.x) * width_;
        u -= 0.5f;
        const int x0 = pixel::FloorToInt(u);
        const int xa = sampler_.WrapX(x0), xb = sampler_.WrapX(x0 + 1);
        const auto* a = reinterpret_cast<const pixel::Word*>(rowA_);
        const auto* b = reinterpret_cast<const pixel::Word*>(rowB_);
        const std::uint32_t t00 = a[xa], t10 = a[xb], t01 = b[xa], t11 = b[xb];
        // Four transparent texels filter to alpha 0 whatever the weights: nothing to blend.
        if (B != BlendMode::Replace && ((t00 | t10 | t01 | t11) >> 24) == 0)
            return false;
        out = FilterFixed<kAlphaOnly>(t00, t10, t01, t11, fixed::Weight(u - static_cast<float>(x0)),
                                      fixed::Weight(fy_[0]), fixed_);
        return true;
    }

    // The bilinear colour at texture coordinate `uValue` of the current texel rows, times `c`.
    [[gnu::always_inline]] bool ShadeBilinear(float uValue, const F4& c, Color32& out) {
        float u = (uValue * sampler_.scale.x + sampler_.offset.x) * width_;
        u -= 0.5f;
        const int x0 = pixel::FloorToInt(u);
        const float fx = u - static_cast<float>(x0);
        Quad(quad_, rowA_, rowB_, sampler_.WrapX(x0), sampler_.WrapX(x0 + 1));
        // Four transparent texels blend to alpha 0 whatever the weights (or NaN, which rounds to 0).
        if (B != BlendMode::Replace && quad_.clear)
            return false;
        const F4 wx = pixel::Splat(fx);
        const F4 bottom = quad_.c00 + (quad_.c10 - quad_.c00) * wx;
        const F4 top = quad_.c01 + (quad_.c11 - quad_.c01) * wx;
        F4 t = bottom + (top - bottom) * fy_;
        if constexpr (Use == Modulation::Texel::AlphaOnly)
            t = F4{1, 1, 1, t[3]};
        out = pixel::ToBytes(c * t);
        return true;
    }

#if COLOURING_PIXELS_AVX2
    // RunPointFour eight pixels at a time with AVX2. Returns how many pixels it did.
    [[gnu::target("avx2")]] int RunPointEight(Color32* px, int count) {
        const Color32* const row = rowA_;
        const TexelTable& table = *table_;
        const __m256 scale = _mm256_set1_ps(sampler_.scale.x), offset = _mm256_set1_ps(sampler_.offset.x);
        const __m256 width = _mm256_set1_ps(width_);
        const __m256i lastColumn = _mm256_set1_epi32(sampler_.width - 1);
        const __m256i ramp = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const int whole = count / 8 * 8;
        for (int i = 0; i < whole; i += 8) {
            const __m256 su = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(ULanes(i), scale), offset), width);
            const __m256 clamped = _mm256_min_ps(_mm256_max_ps(su, _mm256_set1_ps(-1e9f)), _mm256_set1_ps(1e9f));
            __m256i xi = _mm256_cvttps_epi32(clamped);
            xi = _mm256_add_epi32(xi, _mm256_castps_si256(_mm256_cmp_ps(_mm256_cvtepi32_ps(xi), clamped, _CMP_GT_OQ)));
            const int x0 = _mm256_cvtsi256_si32(xi);
            const __m256i outside =
                _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), xi), _mm256_cmpgt_epi32(xi, lastColumn));
            const __m256i apart = _mm256_xor_si256(xi, _mm256_add_epi32(_mm256_set1_epi32(x0), ramp));
            const __m256i slow = _mm256_or_si256(outside, apart);
            __m256i texels;
            if (_mm256_testz_si256(slow, slow)) {
                texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x0));
            } else if (_mm256_testz_si256(outside, outside)) {
                // A scaled texture: eight columns inside the row, not side by side.
                texels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), xi, 4);
            } else {
                alignas(32) int x[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(x), xi);
                const auto* words = reinterpret_cast<const pixel::Word*>(row);
                alignas(32) std::uint32_t t[8];
                for (int k = 0; k < 8; ++k)
                    t[k] = words[sampler_.WrapX(x[k])];
                texels = _mm256_load_si256(reinterpret_cast<const __m256i*>(t));
            }
            if (!table.identity) {
                alignas(32) Color32 looked[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(looked), texels);
                for (Color32& c : looked)
                    c = table.Look(c);
                texels = _mm256_load_si256(reinterpret_cast<const __m256i*>(looked));
            }
            pixel::BlendAlpha8(px + i, texels);
        }
        Advance(whole);
        return whole;
    }

    // Fixed-point bilinear runs of a flat colour over fixed texel rows (single samples, alpha blending), eight
    // pixels at a time with AVX2, through the draw's UprightRows: the run's column groups and its two texel rows
    // filtered across them are found once for all the rows that share them, and each group of pixels only blends
    // the two filtered rows, shaded and blended in 16-bit lanes. The steps are FilterFixed's on the u UprightU
    // gives, so the pixels are Shade's. Returns how many pixels it did.
    [[gnu::target("avx2")]] int RunUprightEight(Color32* px, int count) {
        const int x0 = x_ + k_;
        if (x0 < 0 || count <= 0)
            return 0;
        const int end = x0 + count;
        const int g0 = x0 >> 3, g1 = (end + 7) >> 3;
        const ColumnKey key{uRow_, du_, sampler_.scale.x, sampler_.offset.x, sampler_.width, sampler_.repeat};
        upright_->Columns(key, sampler_, g0, g1);
        const FilteredGroup* top = nullptr;
        const FilteredGroup* bottom = nullptr;
        upright_->Filtered(rowA_, rowB_, g0, g1, top, bottom);
        const __m256i fy = _mm256_set1_epi16(static_cast<short>(fixed::Weight(fy_[0])));
        const FixedLanes lanes(fixed_);
        Color32* group = px - (x0 & 7);  // group g0's first pixel: the row's, as x0 >= 0
        for (int g = g0; g < g1; ++g, group += 8) {
            const __m256i lo = lanes.template Blend<kAlphaOnly>(top[g].lo, bottom[g].lo, fy);
            const __m256i hi = lanes.template Blend<kAlphaOnly>(top[g].hi, bottom[g].hi, fy);
            BlendGroup(group, g == g0 ? x0 & 7 : 0, g * 8 + 8 > end ? end - g * 8 : 8, lo, hi);
        }
        Advance(count);
        return count;
    }

    // Eight shaded pixels (bytes in 16-bit lanes, see pixel::BlendAlpha8Words) over lanes first .. last - 1 of the
    // group of eight target pixels at `px`: a group the run only partly covers is blended into a copy, so nothing
    // outside the run is touched.
    [[gnu::target("avx2"), gnu::always_inline]] static void BlendGroup(Color32* px, int first, int last, __m256i lo,
                                                                       __m256i hi) {
        if (first == 0 && last == 8) {
            pixel::BlendAlpha8Words(px, lo, hi);
            return;
        }
        alignas(32) Color32 part[8]{};
        const auto bytes = sizeof(Color32) * static_cast<std::size_t>(last - first);
        std::memcpy(part + first, px + first, bytes);
        pixel::BlendAlpha8Words(part, lo, hi);
        std::memcpy(px + first, part + first, bytes);
    }

    // Fixed-point bilinear runs of a flat colour whose texel rows change along the run (a turned or sheared
    // picture, as a skeleton's parts are), eight pixels at a time with AVX2: coordinates and weights by Shade's
    // float steps lane by lane, the 2 × 2 texels of pixels inside the texture read in pairs (LoadPairs), those past a
    // clamped edge by gathers of clamped texels; a group that reaches past an edge of a repeating texture is
    // shaded pixel by pixel. Returns how many pixels it did.
    [[gnu::target("avx2")]] int RunFixedTurnedEight(Color32* px, int count) {
        const int w = sampler_.width, h = sampler_.height;
        if (w < 2 || h < 2)
            return 0;
        const Color32* const data = sampler_.data;
        const int* const texels = reinterpret_cast<const int*>(data);
        const __m256 scaleU = _mm256_set1_ps(sampler_.scale.x), offsetU = _mm256_set1_ps(sampler_.offset.x);
        const __m256 scaleV = _mm256_set1_ps(sampler_.scale.y), offsetV = _mm256_set1_ps(sampler_.offset.y);
        const __m256 width = _mm256_set1_ps(width_), height = _mm256_set1_ps(height_), half = _mm256_set1_ps(0.5f);
        const __m256i lastX = _mm256_set1_epi32(w - 2), lastY = _mm256_set1_epi32(h - 2);
        const __m256i lastColumn = _mm256_set1_epi32(w - 1), lastRow = _mm256_set1_epi32(h - 1);
        const __m256i rowStep = _mm256_set1_epi32(w), zeroI = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
        const bool repeats = sampler_.repeat;
        const FixedLanes lanes(fixed_);
        // Two passes over chunks of groups: first every group's coordinates, weights and way of reading its texels,
        // then the texels and pixels. Each pass's groups are independent of one another, so the processor overlaps
        // them instead of waiting out one group's long chain of steps before the next.
        enum class Read : std::uint8_t { Pairs, Clamped, EachPixel };
        constexpr int kChunk = 8;
        alignas(32) __m256i columns[kChunk], rows[kChunk], weightsX[kChunk], weightsY[kChunk];
        Read reads[kChunk];
        for (int chunk = 0; chunk < count; chunk += 8 * kChunk) {
            const int left = (count - chunk + 7) / 8;
            const int groups = left < kChunk ? left : kChunk;
            for (int g = 0; g < groups; ++g) {
                const __m256 k = StepLanes(chunk + 8 * g);
                const __m256 uLanes = _mm256_add_ps(_mm256_set1_ps(u0_), _mm256_mul_ps(k, _mm256_set1_ps(du_)));
                const __m256 vLanes = _mm256_add_ps(_mm256_set1_ps(v0_), _mm256_mul_ps(k, _mm256_set1_ps(dv_)));
                const __m256 su =
                    _mm256_sub_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(uLanes, scaleU), offsetU), width), half);
                const __m256 sv =
                    _mm256_sub_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(vLanes, scaleV), offsetV), height), half);
                const __m256i xi = FloorLanes(su), yi = FloorLanes(sv);
                const __m256i outside =
                    _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(zeroI, xi), _mm256_cmpgt_epi32(xi, lastX)),
                                    _mm256_or_si256(_mm256_cmpgt_epi32(zeroI, yi), _mm256_cmpgt_epi32(yi, lastY)));
                columns[g] = xi;
                rows[g] = yi;
                weightsX[g] = WeightLanes(su, xi);
                weightsY[g] = WeightLanes(sv, yi);
                reads[g] = _mm256_testz_si256(outside, outside) ? Read::Pairs
                           : repeats                            ? Read::EachPixel
                                                                : Read::Clamped;
            }
            for (int g = 0; g < groups; ++g) {
                const int i = chunk + 8 * g;
                const int n = count - i < 8 ? count - i : 8;
                const __m256i xi = columns[g], yi = rows[g];
                __m256i t00{}, t10{}, t01{}, t11{};  // set by every way of reading that filters
                if (reads[g] == Read::Pairs) {
                    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(yi, rowStep), xi);
                    LoadPairs(data, data + w, at, t00, t10, t01, t11);
                } else if (reads[g] == Read::Clamped) {
                    // Past a clamped texture's edges its edge texels stand for the ones beyond, as WrapX and WrapY
                    // have them, so the group stays eight wide.
                    const __m256i xa = ClampLanes(xi, lastColumn);
                    const __m256i xb = ClampLanes(_mm256_add_epi32(xi, one), lastColumn);
                    const __m256i rowA = _mm256_mullo_epi32(ClampLanes(yi, lastRow), rowStep);
                    const __m256i rowB = _mm256_mullo_epi32(ClampLanes(_mm256_add_epi32(yi, one), lastRow), rowStep);
                    t00 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowA, xa), 4);
                    t10 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowA, xb), 4);
                    t01 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowB, xa), 4);
                    t11 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowB, xb), 4);
                } else {
                    const __m256 k = StepLanes(i);
                    alignas(32) float u[8], v[8];
                    _mm256_store_ps(u, _mm256_add_ps(_mm256_set1_ps(u0_), _mm256_mul_ps(k, _mm256_set1_ps(du_))));
                    _mm256_store_ps(v, _mm256_add_ps(_mm256_set1_ps(v0_), _mm256_mul_ps(k, _mm256_set1_ps(dv_))));
                    for (int lane = 0; lane < n; ++lane) {
                        v_ = v[lane];
                        Rows();
                        Color32 out;
                        if (ShadeFixed(u[lane], out))
                            pixel::BlendPixel<B, 1>(px + i + lane, out);
                    }
                    continue;
                }
                __m256i lo, hi;
                lanes.template Filter<kAlphaOnly>(t00, t10, t01, t11, weightsX[g], weightsY[g], lo, hi);
                BlendGroup(px + i, 0, n, lo, hi);
            }
        }
        Advance(count);
        return count;
    }

    // Each lane kept within 0..last.
    [[gnu::target("avx2"), gnu::always_inline]] static __m256i ClampLanes(__m256i v, __m256i last) {
        return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), last);
    }
#endif

    // The u of target column x on a row whose texel rows stay: the row's u at column 0 plus x steps, so that a column
    // has the same u whichever run of the row it is in.
    [[gnu::always_inline]] float UprightU(int x) const {
        return uRow_ + static_cast<float>(x) * du_;
    }

    // The attributes n pixels further on. Pixel k of a row takes the row start's values plus k steps, each
    // found afresh rather than summed step by step: the eight-pixel kernels find all eight at once, with no
    // chain of additions to wait on, and get the same values as Shade.
    [[gnu::always_inline]] void Advance(int n) {
        k_ += n;
        const float k = static_cast<float>(k_);
        if constexpr (!Flat)
            colour_ = colour0_ + dColour_ * pixel::Splat(k);
        if constexpr (Fetch != TexelFetch::None) {
            u_ = u0_ + k * du_;
            v_ = v0_ + k * dv_;
        }
    }

#if COLOURING_PIXELS_AVX2
    // The steps of the eight pixels from `i` pixels past the current one, and their u.
    [[gnu::target("avx2"), gnu::always_inline]] __m256 StepLanes(int i) const {
        const __m256i ramp = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        return _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(k_ + i), ramp));
    }
    [[gnu::target("avx2"), gnu::always_inline]] __m256 ULanes(int i) const {
        return _mm256_add_ps(_mm256_set1_ps(u0_), _mm256_mul_ps(StepLanes(i), _mm256_set1_ps(du_)));
    }
#endif

    // A texel as it enters the product: all channels, or only alpha (the colour's rgb times 1 stays itself).
    static F4 Expand(Color32 t) {
        if constexpr (Use == Modulation::Texel::AlphaOnly)
            return F4{1, 1, 1, kByteToFloat.values[t.a]};
        else
            return pixel::ToF4(t);
    }

    // The texel rows (and the bilinear weight between them) at the current v, as TextureSampler::Sample finds them.
    void Rows() {
        float v = (v_ * sampler_.scale.y + sampler_.offset.y) * height_;
        if constexpr (Fetch == TexelFetch::Point) {
            rowA_ = sampler_.data + static_cast<std::size_t>(sampler_.WrapY(pixel::FloorToInt(v))) * sampler_.width;
        } else {
            v -= 0.5f;
            const int y0 = pixel::FloorToInt(v);
            fy_ = pixel::Splat(v - static_cast<float>(y0));
            rowA_ = sampler_.data + static_cast<std::size_t>(sampler_.WrapY(y0)) * sampler_.width;
            rowB_ = sampler_.data + static_cast<std::size_t>(sampler_.WrapY(y0 + 1)) * sampler_.width;
        }
    }

    TextureSampler sampler_;
    const Plane* colourPlanes_;
    const Plane* uvPlanes_;
    const TexelTable* table_ = nullptr;
#if COLOURING_PIXELS_AVX2
    UprightRows* upright_ = nullptr;
#endif
    FixedColour fixed_;
    bool useFixed_ = false;
    F4 tint_{}, flat_{}, colour0_{}, colour_{}, dColour_{};
    float u0_ = 0, v0_ = 0, u_ = 0, v_ = 0, du_ = 0, dv_ = 0, width_ = 0, height_ = 0;
    float uRow_ = 0;  // u at column 0 of the row (flat bilinear)
    int k_ = 0;       // pixels stepped since Begin
    int x_ = 0;       // the column Begin started at
    bool vFixed_ = false;
    const Color32* rowA_ = nullptr;
    const Color32* rowB_ = nullptr;
    F4 fy_{};
    QuadCache quad_;  // bilinear filtering: the last four texels
};

}  // namespace engine::raster_detail
