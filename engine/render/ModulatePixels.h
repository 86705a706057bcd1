// Pixel kernels for programs described by a Modulation (see Modulation.h and RasterScan.h): colour × texel,
// with the colour flat over the triangle or interpolated, the texel read by point or bilinear filtering or
// not at all. Float work is done four channels at a time in the order TextureSampler::Sample and the
// built-in programs use, so the bytes are theirs. Flat colours without a texture draw whole runs at once;
// flat colours with point filtering reuse the last result while the texel repeats; bilinear runs reuse the
// texels they share and are shaded and blended four pixels at a time; fully transparent texels are skipped
// unless the blend replaces.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/render/Modulation.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterScan.h"

namespace engine::raster_detail {

enum class TexelFetch { None, Point, Bilinear };

// For a flat colour and point filtering each output channel depends on one texel channel only: the bytes
// of colour × texel for every texel value, built once per colour and looked up per pixel.
struct TexelTable {
    pixel::F4 colour{};
    bool valid = false;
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
        return *this;
    }
    Color32 Look(Color32 t) const { return {bytes[0][t.r], bytes[1][t.g], bytes[2][t.b], bytes[3][t.a]}; }
};

template <bool Flat, Modulation::Texel Use, TexelFetch Fetch, BlendMode B>
class ModulatePixels {
  public:
    static_assert((Use == Modulation::Texel::None) == (Fetch == TexelFetch::None));
    static constexpr bool kLookUp = Flat && Fetch == TexelFetch::Point;

    // `colour` and `uv` are the triangle's planes (colour unused when flat, uv unused without a texel);
    // `flatColour` is the colour of a flat triangle, before the tint; `table` serves flat point-filtered ones.
    ModulatePixels(const Modulation& m, [[maybe_unused]] Color flatColour, const Plane* colour, const Plane* uv,
                   [[maybe_unused]] TexelTable& table)
        : sampler_(m.sampler), colourPlanes_(colour), uvPlanes_(uv) {
        tint_ = pixel::Load(m.tint);
        if constexpr (Flat)
            flat_ = m.colour == Modulation::Colour::Tint ? tint_ : pixel::Load(flatColour) * tint_;
        if constexpr (!Flat)
            dColour_ = F4{colour[0].dx, colour[1].dx, colour[2].dx, colour[3].dx};
        if constexpr (kLookUp)
            table_ = &table.For<Use>(flat_);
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
        if constexpr (!Flat) {
            const Plane* c = colourPlanes_;
            colour_ = F4{c[0].At(fx, fy), c[1].At(fx, fy), c[2].At(fx, fy), c[3].At(fx, fy)};
        }
        if constexpr (Fetch != TexelFetch::None) {
            u_ = uvPlanes_[0].At(fx, fy);
            v_ = uvPlanes_[1].At(fx, fy);
            if (vFixed_)
                Rows();
        }
    }

    [[gnu::always_inline]] void Step() {
        if constexpr (!Flat)
            colour_ += dColour_;
        if constexpr (Fetch != TexelFetch::None) {
            u_ += du_;
            v_ += dv_;
        }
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
            float u = (u_ * sampler_.scale.x + sampler_.offset.x) * width_;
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
                if (vFixed_) {
                    const int done = RunFour(px, count);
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
    F4 tint_{}, flat_{}, colour_{}, dColour_{};
    float u_ = 0, v_ = 0, du_ = 0, dv_ = 0, width_ = 0, height_ = 0;
    bool vFixed_ = false;
    const Color32* rowA_ = nullptr;
    const Color32* rowB_ = nullptr;
    F4 fy_{};
    QuadCache quad_;  // bilinear filtering: the last four texels
};

}  // namespace engine::raster_detail
