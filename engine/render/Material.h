// A shader with its inputs: named textures (each with a scale and offset), floats, colours and vectors.
// Copying a material copies every value (textures stay shared).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class Shader;

class Material {
  public:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };

    // A material on `shader` (must not be null; see Create for lookup by name).
    explicit Material(const Shader* shader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;
    // A material on the shader named `shaderName`; nullptr (with a logged error) when there is none.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    const Shader* shader() const { return shader_; }
    void SetShader(const Shader* shader);
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Whether the shader declares the property.
    bool HasProperty(std::string_view property) const;

    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    // The texture, or nullptr.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureScale(const std::string& property, Vector2 scale);
    void SetTextureOffset(const std::string& property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    Vector2 GetTextureOffset(std::string_view property) const;
    // The whole slot (texture, scale, offset); an empty slot when never set.
    TextureSlot GetTextureSlot(std::string_view property) const;
    // The slot as stored, or nullptr; for shader binding (no copies).
    const TextureSlot* FindTextureSlot(std::string_view property) const;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    // The value set, else the shader's default, else 0.
    float GetFloat(std::string_view property) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    // The value set, else the shader's default, else white.
    Color GetColor(std::string_view property) const;
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    Vector4 GetVector(std::string_view property) const;

    // Shorthands for "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    // The blend of the shader unless overridden here.
    BlendMode blend() const;
    void SetBlendOverride(std::optional<BlendMode> blend) { blendOverride_ = blend; }

    // Makes this material the one immediate draws use (Graphics::DrawMeshNow). The material must stay alive
    // until those draws are done. Returns false for a pass other than 0.
    bool SetPass(int pass) const;

  private:
    const Shader* shader_;
    std::string name_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::optional<BlendMode> blendOverride_;
};

}  // namespace engine
