/*
 * Creates and replaces render targets; each new one comes from CreateRenderTexture, so all share
 * the same rounding and filter.
 */
#include "game/canvas/utils/TextureUtil.h"

#include <cmath>

namespace Pinselo::Utils {

std::shared_ptr<engine::RenderTexture> TextureUtil::CreateRenderTexture(float width, float height) {
    auto texture =
        engine::RenderTexture::Create(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    texture->SetFilterMode(engine::FilterMode::Point);
    return texture;
}

std::shared_ptr<engine::RenderTexture> TextureUtil::SetupRenderTextureOnMaterial(engine::Material& material,
                                                                                 float width, float height) {
    auto texture = CreateRenderTexture(width, height);
    material.SetMainTexture(texture);
    return texture;
}

// Sizes are compared after rounding up, so going from 100.2 to 100.9 keeps the 101-pixel target. A
// replacement does not take over the old picture, and no material is touched here, so the caller
// has to bind it.
std::shared_ptr<engine::RenderTexture> TextureUtil::UpdateRenderTextureSize(
    std::shared_ptr<engine::RenderTexture> texture, float width, float height) {
    const int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
    if (texture && texture->width() == w && texture->height() == h)
        return texture;
    return CreateRenderTexture(width, height);
}

}  // namespace Pinselo::Utils
