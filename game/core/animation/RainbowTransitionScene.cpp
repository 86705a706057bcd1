#include "game/core/animation/RainbowTransitionScene.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/animation/DisableRainbowanimation.h"

namespace game {
namespace {

using engine::Placement;

constexpr int kOverlaySortingOrder = 28000;  // over every screen and the badge, under an open dropdown list
constexpr float kSweep = 2400;               // how far the bands travel, in canvas units (past any screen width)
constexpr float kInSeconds = 0.3f;
constexpr float kOutSeconds = 0.6f;

// The seven bands of the rainbow, top to bottom. The artwork is data/Sprites/Rainbow/Rainbow.svg; until the vector
// import renders sprites this texture stands in for it.
std::shared_ptr<engine::Sprite> Bands() {
    static const engine::Color32 kBands[] = {{233, 60, 56},  {247, 142, 36}, {252, 211, 49}, {110, 192, 76},
                                             {52, 152, 219}, {77, 84, 179},  {155, 89, 182}};
    constexpr int kBandHeight = 8, kCount = 7;
    auto texture = engine::Texture2D::Create(4, kBandHeight * kCount);
    for (int band = 0; band < kCount; ++band)
        for (int y = 0; y < kBandHeight; ++y)
            for (int x = 0; x < 4; ++x)
                texture->SetPixel32(x, (kCount - 1 - band) * kBandHeight + y, kBands[band]);
    texture->SetFilterMode(engine::FilterMode::Point);
    return engine::Sprite::Create(texture, {0, 0, 4, kBandHeight * kCount}, {0.5f, 0.5f});
}

std::shared_ptr<engine::AnimatorController> RainbowStates() {
    auto in = std::make_shared<engine::AnimationClip>("Rainbow_In", kInSeconds);
    in->AddCurve("Bands", engine::AnimatedProperty::AnchoredX,
                 engine::AnimationCurve::EaseInOut(0, kSweep, kInSeconds, 0));
    in->AddCurve("", engine::AnimatedProperty::GroupAlpha, engine::AnimationCurve::Linear(0, 0.6f, kInSeconds, 1));
    auto out = std::make_shared<engine::AnimationClip>("Rainbow_Out", kOutSeconds);
    out->AddCurve("Bands", engine::AnimatedProperty::AnchoredX,
                  engine::AnimationCurve::EaseInOut(0, 0, kOutSeconds, -kSweep));
    out->AddCurve("", engine::AnimatedProperty::GroupAlpha, engine::AnimationCurve::Linear(0, 1, kOutSeconds, 0.4f));
    out->AddEvent(kOutSeconds, DisableRainbowanimation::kEvent);

    auto states = std::make_shared<engine::AnimatorController>("Rainbow_Animation");
    states->AddTrigger("Out");
    states->AddState("In", in);
    states->AddState("Out", out);
    states->AddTransition("In", "Out").If("Out");
    return states;
}

}  // namespace

engine::GameObject& BuildRainbowOverlay(engine::GameObject& uiCanvas) {
    engine::GameObject& overlay = engine::AddUIObject(uiCanvas, "Rainbow_Animation", Placement::Stretch());
    auto& layer = overlay.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kOverlaySortingOrder);
    overlay.AddComponent<engine::CanvasGroup>();       // blocks touches while the bands are up,
    overlay.AddComponent<engine::GraphicRaycaster>();  // which reach a canvas of its own only through this
    engine::GameObject& bands = engine::AddUIObject(overlay, "Bands", Placement::Stretch());
    auto& image = bands.AddComponent<engine::Image>();
    image.SetSprite(Bands());
    overlay.AddComponent<engine::Animator>(RainbowStates());
    overlay.AddComponent<DisableRainbowanimation>();
    overlay.SetActive(false);
    return overlay;
}

engine::GameObject& BuildExitToast(engine::GameObject& uiCanvas) {
    engine::GameObject& toast = engine::AddUIObject(uiCanvas, "ExitToast", Placement::Bottom(60, {520, 70}));
    auto& layer = toast.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kOverlaySortingOrder - 1);
    auto& panel = toast.AddComponent<engine::Image>();
    panel.SetColor({0.13f, 0.15f, 0.25f, 0.85f});
    panel.SetRaycastTarget(false);
    engine::GameObject& label = engine::AddUIObject(toast, "Text", Placement::Stretch(16, 8, 16, 8));
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Press back again to leave");
    text.SetFontSize(30);
    text.SetColor(engine::Color::white());
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    toast.SetActive(false);
    return toast;
}

}  // namespace game
