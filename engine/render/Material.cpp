/*
 * Stores a material's values by property name and resolves reads against its shader. Setters write
 * to the maps without asking whether the shader declares the name. GetFloat and GetColor look in
 * the material first, then at the shader's default, then at a fixed fallback, so a later SetShader
 * changes the values that were never set here. SetPass hands the material to Graphics for
 * immediate draws.
 */
#include "engine/render/Material.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader) {
    // With assertions compiled out, a null shader leaves the name empty; blend() relies on the
    // shader being there.
    assert(shader && "a material needs a shader");
    if (shader_)
        name_ = shader_->name();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Error("Material", "no shader named", shaderName);
        return nullptr;
    }
    return std::make_shared<Material>(shader);
}

// Null is ignored and the current shader stays. The name is not updated to the new shader's.
void Material::SetShader(const Shader* shader) {
    if (shader)
        shader_ = shader;
}

bool Material::HasProperty(std::string_view property) const {
    return shader_ && shader_->HasProperty(property);
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    // Creates the slot on first use with scale 1, 1 and offset 0, 0; replacing a texture keeps the
    // scale and offset already set.
    textures_[property].texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
    // May create a slot that has no texture yet, so finding a slot does not prove there is a
    // texture; HasTexture tests both.
    textures_[property].scale = scale;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    textures_[property].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? Vector2{} : it->second.offset;
}

Material::TextureSlot Material::GetTextureSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? TextureSlot{} : it->second;
}

// The pointer leads into the map. Adding other properties does not move it, but assigning to or
// destroying the material can invalidate it.
const Material::TextureSlot* Material::FindTextureSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

float Material::GetFloat(std::string_view property) const {
    if (auto it = floats_.find(property); it != floats_.end())
        return it->second;
    if (const ShaderProperty* p = shader_ ? shader_->FindProperty(property) : nullptr)
        return p->defaultFloat;
    return 0;
}

Color Material::GetColor(std::string_view property) const {
    if (auto it = colors_.find(property); it != colors_.end())
        return it->second;
    if (const ShaderProperty* p = shader_ ? shader_->FindProperty(property) : nullptr)
        return p->defaultColor;
    return Color(1, 1, 1, 1);
}

// Unlike floats and colours, an unset vector does not consult the shader's defaults.
Vector4 Material::GetVector(std::string_view property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? Vector4{} : it->second;
}

BlendMode Material::blend() const {
    return blendOverride_ ? *blendOverride_ : shader_->blend();
}

bool Material::SetPass(int pass) const {
    if (pass != 0)
        return false;
    Graphics::SetPassMaterial(this);
    return true;
}

}  // namespace engine
