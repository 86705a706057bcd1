/*
 * Defines the small per-pixel programs behind the built-in shaders and registers them by name.
 * Bind reads what a program needs from the material up front, so Shade works from plain members
 * with no lookup by name. Each program also describes the same arithmetic as a Modulation, so a
 * change to Shade needs the matching change there. Names that differ only in how they blend share
 * one program.
 */
#include "engine/render/BuiltinShaders.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialSampling.h"
#include "engine/render/Modulation.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureSampler.h"

namespace engine {
namespace {

// Vertex colour × _Color; alpha × the main texture's alpha (a glyph atlas or nothing).
struct TextProgram {
    // Names the varyings Shade reads, here colour and uv0; keep the two in step.
    static constexpr unsigned kInputs = kInputColor | kInputUV0;
    TextureSampler main;
    Color tint;
    bool textured;
    static TextProgram Bind(const Material& m) {
        return {BindTexture(m, "_MainTex"), m.GetColor("_Color"), HasTexture(m, "_MainTex")};
    }
    bool Shade(const Varyings& in, Color& out) const {
        out = in.color * tint;
        // Only the alpha is touched, so glyphs keep the text's colour: vertex alpha 0.8 × tint 0.5
        // × texel 0.5 gives 0.2. With no texture the alpha stays at 0.4.
        if (textured)
            out.a *= main.Sample(in.uv0).a;
        return true;
    }
    Modulation modulation() const {
        using M = Modulation;
        // Says what Shade computes: `textured` picks between the texel's alpha and no texel, just
        // as the branch there does.
        return {M::Colour::VertexTimesTint, tint, textured ? M::Texel::AlphaOnly : M::Texel::None, main};
    }
};

// The main texture as it is.
struct TextureProgram {
    static constexpr unsigned kInputs = kInputUV0;
    TextureSampler main;
    static TextureProgram Bind(const Material& m) { return {BindTexture(m, "_MainTex")}; }
    bool Shade(const Varyings& in, Color& out) const {
        out = main.Sample(in.uv0);
        return true;
    }
    // 1 × texel is the texel.
    Modulation modulation() const { return {Modulation::Colour::Tint, {1, 1, 1, 1}, Modulation::Texel::All, main}; }
};

// The main texture × vertex colour × _Color.
struct TintedTextureProgram {
    static constexpr unsigned kInputs = kInputColor | kInputUV0;
    TextureSampler main;
    Color tint;
    bool textured;
    static TintedTextureProgram Bind(const Material& m) {
        return {BindTexture(m, "_MainTex"), m.GetColor("_Color"), HasTexture(m, "_MainTex")};
    }
    bool Shade(const Varyings& in, Color& out) const {
        out = in.color * tint;
        // Without a texture the result is the flat vertex colour × tint.
        if (textured)
            out = out * main.Sample(in.uv0);
        return true;
    }
    Modulation modulation() const {
        using M = Modulation;
        return {M::Colour::VertexTimesTint, tint, textured ? M::Texel::All : M::Texel::None, main};
    }
};

// One colour.
struct ColorProgram {
    static constexpr unsigned kInputs = 0;
    Color color;
    static ColorProgram Bind(const Material& m) { return {m.GetColor("_Color")}; }
    bool Shade(const Varyings&, Color& out) const {
        out = color;
        return true;
    }
    // The empty sampler only fills the slot, as Texel::None uses no texel.
    Modulation modulation() const { return {Modulation::Colour::Tint, color, Modulation::Texel::None, {}}; }
};

ShaderProperty TextureProperty(const char* name) {
    return {name, ShaderProperty::Kind::Texture};
}
// The default is opaque white, the neutral factor: a colour multiplied by it stays as it was.
ShaderProperty ColorProperty(const char* name) {
    return {name, ShaderProperty::Kind::Color, 0, Color(1, 1, 1, 1)};
}

}  // namespace

void RegisterBuiltinShaders() {
    Shader::Register(std::make_unique<ShaderProgram<TextProgram>>(
        "GUI/Text Shader", ShaderInfo{BlendMode::Alpha, {TextureProperty("_MainTex"), ColorProperty("_Color")}}));
    Shader::Register(std::make_unique<ShaderProgram<TextureProgram>>(
        "Unlit/Texture", ShaderInfo{BlendMode::Replace, {TextureProperty("_MainTex")}}));
    // The same program as "Unlit/Texture" but blended by alpha: a texel of alpha 0 leaves the
    // target as it was, where Replace would overwrite it.
    Shader::Register(std::make_unique<ShaderProgram<TextureProgram>>(
        "Unlit/Transparent", ShaderInfo{BlendMode::Alpha, {TextureProperty("_MainTex")}}));
    Shader::Register(std::make_unique<ShaderProgram<ColorProgram>>(
        "Unlit/Color", ShaderInfo{BlendMode::Replace, {ColorProperty("_Color")}}));
    // Both names get a program object of their own with equal settings.
    for (const char* name : {"Sprites/Default", "UI/Default"})
        Shader::Register(std::make_unique<ShaderProgram<TintedTextureProgram>>(
            name, ShaderInfo{BlendMode::Alpha, {TextureProperty("_MainTex"), ColorProperty("_Color")}}));
    // Differs from the sprite and UI shaders in its blend mode alone.
    Shader::Register(std::make_unique<ShaderProgram<TintedTextureProgram>>(
        "Unlit/Additive", ShaderInfo{BlendMode::Additive, {TextureProperty("_MainTex"), ColorProperty("_Color")}}));
}

}  // namespace engine
