// The hold overlay "Prefabs/HoldContent": over the whole canvas, a dimmed layer with a ring in the middle that
// fills while the finger stays down, and the countdown digit inside it. The hold control sits on the overlay itself.
#include <cmath>

#include "engine/core/TemplateRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/HoldLoading.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// A white ring a sixth of its size thick, soft at both edges.
std::shared_ptr<engine::Sprite> Ring(int size) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            const float a = engine::Clamp01(size / 2.0f - d) * engine::Clamp01(d - size / 3.0f);
            texture->SetPixel(x, y, {1, 1, 1, a});
        }
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f});
}

engine::GameObject& BuildHoldContent(engine::Transform* parent) {
    engine::GameObject& root = Layer(parent, "HoldContent");
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& hold = root.AddComponent<HoldLoading>();

    // "Loading1" is the ring's pale track, "Loading2" the ring that fills over it, with the countdown "Text".
    const std::shared_ptr<engine::Sprite> sprite = Ring(200);
    engine::GameObject& track = engine::AddUIObject(root, "Loading1", Placement::Centre({200, 200}));
    Fill(track, {1, 1, 1, 0.35f}).SetSprite(sprite);
    engine::GameObject& fill = engine::AddUIObject(root, "Loading2", Placement::Centre({200, 200}));
    engine::Image& progress = Fill(fill, kAccent);
    progress.SetSprite(sprite);
    progress.SetType(engine::Image::Type::Filled);
    progress.SetFillMethod(engine::Image::FillMethod::Radial360);
    progress.SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    progress.SetFillAmount(0);
    engine::Text& countdown =
        Label(fill, "Text", "", 72, Placement::Stretch(), engine::TextAnchor::MiddleCenter, engine::Color::white());
    countdown.SetFontStyle(engine::FontStyle::Bold);
    countdown.transform().SetLocalScale(engine::Vector3::zero());

    hold.Loading1 = &track;
    hold.Loading2 = &progress;
    hold.canvasgroup = &group;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/HoldContent", &BuildHoldContent);

}  // namespace
