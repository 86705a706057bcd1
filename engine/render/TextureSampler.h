// Reads texels for shaders: point or bilinear filtering, repeat or clamp wrapping, with a texture scale and
// offset. A plain value made once per draw call, so the per-pixel reads are inline and branch-light.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// 0..255 to 0..1 without a division per channel.
struct ByteToFloat {
    float values[256];
    constexpr ByteToFloat() : values() {
        for (int i = 0; i < 256; ++i)
            values[i] = static_cast<float>(i) / 255.0f;
    }
};
inline constexpr ByteToFloat kByteToFloat{};

inline Color ToColor(Color32 c) {
    const float* t = kByteToFloat.values;
    return {t[c.r], t[c.g], t[c.b], t[c.a]};
}

struct TextureSampler {
    const Color32* data = nullptr;
    int width = 0;
    int height = 0;
    bool bilinear = false;
    bool repeat = true;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};

    // A sampler over `texture` (a missing or empty texture reads as opaque white, like an unset slot).
    static TextureSampler For(const Texture* texture, Vector2 scale = {1, 1}, Vector2 offset = {0, 0}) {
        static const Color32 kWhite{255, 255, 255, 255};
        TextureSampler s;
        s.scale = scale;
        s.offset = offset;
        if (!texture || texture->width() <= 0 || texture->height() <= 0) {
            s.data = &kWhite;
            s.width = s.height = 1;
            return s;
        }
        s.data = texture->pixelData().data();
        s.width = texture->width();
        s.height = texture->height();
        s.bilinear = texture->filterMode() != FilterMode::Point;
        s.repeat = texture->wrapMode() == TextureWrapMode::Repeat;
        return s;
    }

    int WrapX(int x) const {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width))
            return x;
        return repeat ? Wrap(x, width) : (x < 0 ? 0 : width - 1);
    }
    int WrapY(int y) const {
        if (static_cast<unsigned>(y) < static_cast<unsigned>(height))
            return y;
        return repeat ? Wrap(y, height) : (y < 0 ? 0 : height - 1);
    }
    Color32 Texel(int x, int y) const { return data[static_cast<size_t>(WrapY(y)) * width + WrapX(x)]; }

    // Colour at texture coordinate `uv` (0..1 across the texture, before scale and offset).
    [[gnu::always_inline]] Color Sample(Vector2 uv) const {
        float u = (uv.x * scale.x + offset.x) * width;
        float v = (uv.y * scale.y + offset.y) * height;
        if (!bilinear)
            return ToColor(Texel(FloorToInt(u), FloorToInt(v)));
        u -= 0.5f;
        v -= 0.5f;
        int x0 = FloorToInt(u), y0 = FloorToInt(v);
        float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
        int xa = WrapX(x0), xb = WrapX(x0 + 1), ya = WrapY(y0), yb = WrapY(y0 + 1);
        const Color32* rowA = data + static_cast<size_t>(ya) * width;
        const Color32* rowB = data + static_cast<size_t>(yb) * width;
        Color c00 = ToColor(rowA[xa]), c10 = ToColor(rowA[xb]), c01 = ToColor(rowB[xa]), c11 = ToColor(rowB[xb]);
        Color bottom = c00 + (c10 - c00) * fx;
        Color top = c01 + (c11 - c01) * fx;
        return bottom + (top - bottom) * fy;
    }

    static int FloorToInt(float f) {
        f = f > -1e9f ? (f < 1e9f ? f : 1e9f) : -1e9f;  // also catches NaN
        int i = static_cast<int>(f);
        return i - (static_cast<float>(i) > f ? 1 : 0);
    }
    static int Wrap(int i, int n) {
        int r = i % n;
        return r < 0 ? r + n : r;
    }
};

}  // namespace engine
