#include "game/core/animation/RainbowTransitionScene.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/animation/DisableRainbowanimation.h"
#include "game/core/ui/ScreenKit.h"

namespace game {
namespace {

using engine::Placement;

constexpr int kOverlaySortingOrder = 28000;  // over every screen and the badge, under an open dropdown list
constexpr float kSweep = 2400;               // how far the bands travel, in canvas units (past any screen width)
constexpr float kInSeconds = 0.3f;
constexpr float kOutSeconds = 0.6f;

// The rainbow's drawing: seven bands across the whole screen with soft clouds along the bottom edge.
constexpr const char* kRainbowArt = "Sprites/Rainbow/Rainbow";
constexpr float kRainbowAspect = 1136.0f / 640.0f;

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
    // Centred and always covering the screen with its own shape, so no edge of the screen shows through.
    engine::GameObject& bands = engine::AddUIObject(overlay, "Bands", Placement::Centre({1136, 640}));
    game::screenkit::Art(bands, kRainbowArt);
    bands.AddComponent<game::screenkit::CoverParent>().aspect = kRainbowAspect;
    overlay.AddComponent<engine::Animator>(RainbowStates());
    overlay.AddComponent<DisableRainbowanimation>();
    overlay.SetActive(false);
    return overlay;
}

}  // namespace game
