/*
 * Finds a bundle's picture by name, decodes its bytes into a texture and, for sprites, wraps that
 * texture whole; a failed texture load passes its error on unchanged.
 */
#include "engine/assets/BundleImages.h"

#include "engine/content/Bundle.h"

namespace engine {

Result<std::shared_ptr<Texture2D>> LoadBundleTexture(const Bundle& bundle, std::string_view name) {
    using R = Result<std::shared_ptr<Texture2D>>;
    const BundleAsset* asset = bundle.Find(name, AssetType::Texture);
    if (!asset)
        return R::Fail("bundle " + bundle.name() + " has no picture " + std::string(name));
    // The 1 by 1 size is a placeholder until LoadImage fills the texture from the encoded bytes.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (Status s = texture->LoadImage(asset->bytes); !s)
        return R::Fail("bundle " + bundle.name() + ", picture " + asset->path + ": " + s.error());
    texture->SetName(asset->name);
    return texture;
}

Result<std::shared_ptr<Sprite>> LoadBundleSprite(const Bundle& bundle, std::string_view name, float pixelsPerUnit) {
    auto texture = LoadBundleTexture(bundle, name);
    if (!texture)
        return Result<std::shared_ptr<Sprite>>::Fail(texture.error());
    // A 64 by 32 picture gives the rectangle 0, 0, 64, 32, while the pivot is given as fractions
    // of it.
    const float w = static_cast<float>((*texture)->width()), h = static_cast<float>((*texture)->height());
    auto sprite = Sprite::Create(*texture, {0, 0, w, h}, {0.5f, 0.5f}, pixelsPerUnit);
    sprite->SetName((*texture)->name());
    return sprite;
}

}  // namespace engine
