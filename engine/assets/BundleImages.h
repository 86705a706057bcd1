// Pictures of a content bundle as textures and sprites, as disk pictures load (PNG or JPEG decoded into a
// Texture2D). Errors name the bundle and the asset.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Bundle;

// The picture asset `name` of the bundle as a texture.
Result<std::shared_ptr<Texture2D>> LoadBundleTexture(const Bundle& bundle, std::string_view name);
// The same as a sprite over the whole picture, pivot at its centre.
Result<std::shared_ptr<Sprite>> LoadBundleSprite(const Bundle& bundle, std::string_view name,
                                                 float pixelsPerUnit = 100);

}  // namespace engine
