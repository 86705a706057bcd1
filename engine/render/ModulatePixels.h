// Pixel kernels for programs described by a Modulation (see Modulation.h and RasterScan.h): colour × texel,
// with the colour flat over the triangle or interpolated, the texel read by point or bilinear filtering or
// not at all. Float work is done four channels at a time in the order TextureSampler::Sample and the
// built-in programs use, so the bytes are theirs. Flat colours without a texture draw whole runs at once;
// flat colours with point filtering reuse the last result while the texel repeats; fully transparent
// texels are skipped unless the blend replaces.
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
            const int xa = sampler_.WrapX(x0), xb = sampler_.WrapX(x0 + 1);
            if (xa != lastXa_ || xb != lastXb_ || rowA_ != lastRowA_ || rowB_ != lastRowB_) {
                const Color32 t00 = rowA_[xa], t10 = rowA_[xb], t01 = rowB_[xa], t11 = rowB_[xb];
                lastXa_ = xa;
                lastXb_ = xb;
                lastRowA_ = rowA_;
                lastRowB_ = rowB_;
                clear_ = (t00.a | t10.a | t01.a | t11.a) == 0;
                if (B == BlendMode::Replace || !clear_) {
                    c00_ = Expand(t00);
                    c10_ = Expand(t10);
                    c01_ = Expand(t01);
                    c11_ = Expand(t11);
                }
            }
            // Four transparent texels blend to alpha 0 whatever the weights (or NaN, which rounds to 0).
            if (B != BlendMode::Replace && clear_)
                return false;
            const F4 wx = pixel::Splat(fx);
            const F4 bottom = c00_ + (c10_ - c00_) * wx;
            const F4 top = c01_ + (c11_ - c01_) * wx;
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
            RunEach<B, N>(*this, px, count);
        }
    }

  private:
    using F4 = pixel::F4;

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
    // Bilinear filtering: the last four texels, as floats.
    int lastXa_ = -1, lastXb_ = -1;
    const Color32* lastRowA_ = nullptr;
    const Color32* lastRowB_ = nullptr;
    bool clear_ = false;
    F4 c00_{}, c10_{}, c01_{}, c11_{};
};

}  // namespace engine::raster_detail
