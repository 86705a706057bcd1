// The brush shaders' pixel programs, for the files that register them: each registration instantiates the
// rasterizer's kernels for its program, so every program is registered from a file of its own and the files
// compile in parallel.
#pragma once

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialSampling.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureSampler.h"

namespace Pinselo::Tools::brush_shaders {

using engine::Color;
using engine::Color32;
using engine::Material;
using engine::TextureSampler;
using engine::Varyings;
using engine::Vector2;

using engine::BindTexture;
using engine::HasTexture;

// Exact, point-sampled region lookups: the texel under a canvas UV. The stroke origin's texel is read once
// from the material ("_OriginX", "_OriginY"); a quad whose third UV set names another origin (another stroke
// drawn with the same material in the same frame) is looked up on its own.
struct RegionLookup {
    const Color32* data = nullptr;
    int width = 0, height = 0;
    float fw = 0, fh = 0;
    Vector2 boundOrigin{-1, -1};
    Color32 boundColour{};
    bool hasBound = false;

    static RegionLookup Bind(const Material& m) {
        RegionLookup r;
        const Material::TextureSlot* slot = m.FindTextureSlot("_RegionTex");
        if (slot && slot->texture && slot->texture->width() > 0 && slot->texture->height() > 0) {
            r.data = slot->texture->pixelData().data();
            r.width = slot->texture->width();
            r.height = slot->texture->height();
            r.fw = static_cast<float>(r.width);
            r.fh = static_cast<float>(r.height);
            r.boundOrigin = {m.GetFloat("_OriginX"), m.GetFloat("_OriginY")};
            r.hasBound = r.Texel(r.boundOrigin, r.boundColour);
        }
        return r;
    }
    // The texel under `uv`, or false outside the map.
    [[gnu::always_inline]] bool Texel(Vector2 uv, Color32& out) const {
        const float u = uv.x * fw, v = uv.y * fh;
        if (!(u >= 0 && v >= 0 && u < fw && v < fh))
            return false;
        out = data[static_cast<size_t>(static_cast<int>(v)) * width + static_cast<int>(u)];
        return true;
    }
    // Whether the fragment at canvas UV `at` lies in the region of the stroke origin `origin`. Without a map
    // every fragment does; outside the map none does.
    [[gnu::always_inline]] bool SameRegion(Vector2 at, Vector2 origin) const {
        if (!data)
            return true;
        Color32 here;
        if (!Texel(at, here))
            return false;
        constexpr float kSameOrigin = 1e-5f;  // interpolation noise of a value equal at every vertex
        if (hasBound && std::fabs(origin.x - boundOrigin.x) < kSameOrigin &&
            std::fabs(origin.y - boundOrigin.y) < kSameOrigin)
            return here == boundColour;
        Color32 there;
        return Texel(origin, there) && here == there;
    }
};

enum class Kind { Paint, Eraser, Glow, Sticker };

template <Kind kKind, bool kRegion>
struct BrushProgram {
    static constexpr unsigned kInputs =
        engine::kInputColor | engine::kInputUV0 | engine::kInputUV2 | (kRegion ? engine::kInputUV3 : 0u);
    TextureSampler main, tile, mask;
    bool textured = false, tiled = false, masked = false;
    RegionLookup region;

    static BrushProgram Bind(const Material& m) {
        BrushProgram p;
        p.main = BindTexture(m, "_MainTex");
        p.textured = HasTexture(m, "_MainTex");
        if constexpr (kKind == Kind::Paint) {
            p.tile = BindTexture(m, "_TileTex");
            p.tiled = HasTexture(m, "_TileTex");
        }
        p.mask = BindTexture(m, "_ClippingMask");
        p.masked = HasTexture(m, "_ClippingMask");
        if constexpr (kRegion)
            p.region = RegionLookup::Bind(m);
        return p;
    }

    bool Shade(const Varyings& in, Color& out) const {
        if constexpr (kRegion)
            if (!region.SameRegion(in.uv2, in.uv3))
                return false;
        float coverage = textured ? main.Sample(in.uv0).a : 1.0f;
        if (masked)
            coverage *= mask.Sample(in.uv2).a;
        if constexpr (kKind == Kind::Eraser) {
            if (coverage < 0.5f)
                return false;
            out = in.color;
            return true;
        } else if constexpr (kKind == Kind::Paint) {
            out = in.color;
            if (textured) {
                const Color tip = main.Sample(in.uv0);
                out.r *= tip.r, out.g *= tip.g, out.b *= tip.b;
            }
            if (tiled)
                out = out * tile.Sample(in.uv2);
            out.a *= coverage;
        } else {
            out = textured ? in.color * main.Sample(in.uv0) : in.color;
            if (masked)
                out.a *= mask.Sample(in.uv2).a;
        }
        return out.a > 0.5f / 255.0f;
    }
};

inline engine::ShaderProperty Texture(const char* name) {
    return {name, engine::ShaderProperty::Kind::Texture};
}
inline engine::ShaderProperty Float(const char* name) {
    return {name, engine::ShaderProperty::Kind::Float};
}

template <Kind kKind, bool kRegion>
void Register(const char* name, engine::BlendMode blend) {
    std::vector<engine::ShaderProperty> properties{Texture("_MainTex"), Texture("_ClippingMask")};
    if (kKind == Kind::Paint)
        properties.push_back(Texture("_TileTex"));
    if (kRegion) {
        properties.push_back(Texture("_RegionTex"));
        properties.push_back(Float("_OriginX"));
        properties.push_back(Float("_OriginY"));
    }
    if (engine::Shader::Find(name))
        return;  // materials hold the registered shader: never replace it
    engine::Shader::Register(std::make_unique<engine::ShaderProgram<BrushProgram<kKind, kRegion>>>(
        name, engine::ShaderInfo{blend, std::move(properties)}));
}

// One per file.
void RegisterPaint();
void RegisterPaintRegion();
void RegisterEraser();
void RegisterEraserRegion();
void RegisterGlow();
void RegisterSticker();

}  // namespace Pinselo::Tools::brush_shaders
