// Render-texture helpers of the painting toolkit: the paint and undo targets, sized in whole pixels, point
// filtered, and replaced only when their size really changes.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Pinselo::Utils {

struct TextureUtil {
    // Size rounded up to whole pixels, point filtering.
    static std::shared_ptr<engine::RenderTexture> CreateRenderTexture(float width, float height);
    // A new target as above, set as the material's main texture and returned.
    static std::shared_ptr<engine::RenderTexture> SetupRenderTextureOnMaterial(engine::Material& material, float width,
                                                                               float height);
    // `texture` when its size already is the rounded-up size, else a new target of that size.
    static std::shared_ptr<engine::RenderTexture> UpdateRenderTextureSize(
        std::shared_ptr<engine::RenderTexture> texture, float width, float height);
};

}  // namespace Pinselo::Utils
