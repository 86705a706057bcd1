// What a shader's Bind step reads of a material's texture slots: a sampler for a slot (with its scale and
// offset; a sampler of nothing when the slot is missing), and whether a slot holds a texture with pixels.
#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/TextureSampler.h"

namespace engine {

inline TextureSampler BindTexture(const Material& m, std::string_view property) {
    const Material::TextureSlot* slot = m.FindTextureSlot(property);
    if (!slot)
        return TextureSampler::For(nullptr);
    return TextureSampler::For(slot->texture.get(), slot->scale, slot->offset);
}

inline bool HasTexture(const Material& m, std::string_view property) {
    const Material::TextureSlot* slot = m.FindTextureSlot(property);
    return slot && slot->texture && slot->texture->width() > 0;
}

}  // namespace engine
