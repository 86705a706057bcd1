// "Prefabs/UIScreens/BrushHelpObj": the blob the size hints grow and shrink on the picture to show what a size
// does. Its first child is the sparkle that plays while a size shows; "MaskObj" carries the blob's sprite and the
// round sprite mask that cuts it, both drawn by the screen camera over the outline.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/ArtService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/canvas/help/BrushHelpObj.h"
#include "game/canvas/pinselo/CanvasPlane.h"

namespace {

// One number serves as the disc's side in pixels, its pixels per unit and the side of the centre
// cut ShowPaint takes, so the cut and the mask agree in world size.
constexpr int kDiscSize = 144;

// A white disc with a soft edge, one world unit across: the mask's shape and the blob without a paint texture.
std::shared_ptr<engine::Sprite> Disc() {
    // Made on the first call and then kept, so the mask and a blob without paint share one sprite.
    static std::shared_ptr<engine::Sprite> disc = [] {
        auto texture = engine::Texture2D::Create(kDiscSize, kDiscSize);
        std::vector<engine::Color32> pixels(kDiscSize * kDiscSize);
        const float r = kDiscSize / 2.0f;
        for (int y = 0; y < kDiscSize; ++y)
            for (int x = 0; x < kDiscSize; ++x) {
                // Distances run from pixel centres, hence the 0.5, and alpha is 72 - d held to
                // 0..1, a rim one pixel wide. At (72, 72) d is about 0.71 and alpha is full; at
                // (0, 72) d is about 71.5, so alpha is about 0.498 and is stored as 127.
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
                const float a = std::clamp(r - d, 0.0f, 1.0f);
                pixels[y * kDiscSize + x] = {255, 255, 255, static_cast<std::uint8_t>(a * 255)};
            }
        if (texture->SetPixels32(pixels))
            texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, kDiscSize, kDiscSize}, {0.5f, 0.5f}, kDiscSize);
    }();
    return disc;
}

// The sparkle is created before MaskObj because it has to be the root's first child.
engine::GameObject& Build(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create(game::brushhelp::kName, parent);
    root.SetLayer(game::pinselo::kPlaneRenderLayer);

    engine::GameObject& sparkle = engine::GameObject::Create("Sparkle", &root.transform());
    sparkle.SetLayer(game::pinselo::kPlaneRenderLayer);
    auto& system = sparkle.AddComponent<engine::ParticleSystem>();
    system.main.startLifetime = 0.8f;
    system.main.startSpeed = 60;
    system.main.startSize = 3;
    system.emission.rateOverTime = 30;
    system.shape.scale = {60, 60, 0};
    auto& renderer = sparkle.AddComponent<engine::ParticleSystemRenderer>();
    renderer.SetSortingOrder(game::pinselo::kOutlineOrder + 3);
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        if (auto art = runtime->Service<engine::ArtService>().Render("Art/Gameplay/Panel/Sparkle", 64, 64))
            renderer.SetTexture(*art);
    // Built inactive, so nothing sparkles until the object is switched on.
    sparkle.SetActive(false);

    engine::GameObject& blob = engine::GameObject::Create("MaskObj", &root.transform());
    blob.SetLayer(game::pinselo::kPlaneRenderLayer);
    auto& picture = blob.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(Disc());
    picture.SetSortingOrder(game::pinselo::kOutlineOrder + 2);
    picture.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    blob.AddComponent<engine::SpriteMask>().SetSprite(Disc());
    return root;
}

// The constructor runs during static initialisation and ties the path to Build, so Build needs no
// direct caller.
const engine::TemplateRegistrar registrar(game::brushhelp::kTemplatePath, &Build);

}  // namespace

namespace game::brushhelp {

void ShowPaint(engine::GameObject& maskObj, const std::shared_ptr<engine::Texture>& paint, engine::Color colour,
               bool useMask) {
    auto* picture = maskObj.GetComponent<engine::SpriteRenderer>();
    auto* mask = maskObj.GetComponent<engine::SpriteMask>();
    if (!picture)
        return;
    if (mask)
        mask->SetEnabled(useMask);
    // Has to change together with the mask's enabled state: a picture that still asked for a mask
    // while its own was off would have no shape to show through.
    picture->SetMaskInteraction(useMask ? engine::SpriteMaskInteraction::VisibleInsideMask
                                        : engine::SpriteMaskInteraction::None);
    // A null paint and a texture of another kind both become null here and take the tinted disc.
    auto texture = std::dynamic_pointer_cast<engine::Texture2D>(paint);
    if (!texture) {
        picture->SetSprite(Disc());
        picture->SetColor(colour);
        return;
    }
    const int w = texture->width(), h = texture->height();
    engine::Rect rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    if (!useMask) {
        const float side = static_cast<float>(std::min({w, h, 80}));
        // A 512 x 300 paint gives the 80 x 80 square at (0, 0), a 64 x 100 one gives 64 x 64.
        rect = {0, 0, side, side};
    } else if (w >= kDiscSize && h >= kDiscSize) {
        // A 200 x 160 paint is cut at offset (28, 8), leaving equal margins on opposite sides.
        rect = {(w - kDiscSize) / 2.0f, (h - kDiscSize) / 2.0f, kDiscSize, kDiscSize};
    } else {
        engine::Log::Info("CommonMode", "Texture is smaller than 144x144 (actual: " + std::to_string(w) + "x" +
                                            std::to_string(h) + "), using full texture size for sprite.");
    }
    // With the longer side as pixels per unit the sprite is at most one world unit long: a 100 x
    // 60 paint shows as 1 x 0.6.
    picture->SetSprite(engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, std::max(rect.width, rect.height)));
    // White removes the tint that an earlier call without paint may have left.
    picture->SetColor({1, 1, 1, 1});
}

}  // namespace game::brushhelp
