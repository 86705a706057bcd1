// The hand hint "Prefabs/GamePlayAnimation/Hand_ClickParent": the pointing hand "hand_click" whose state machine
// taps on "draw paint help-taping", "ClickHint", "tap to fill help" and "fill by number", drags on "StickerDrag",
// scribbles on "draw paint help-dawing" and "WaterWow_help" and circles on "blank_help_glow"; its picture is "hand-1",
// drawn on a canvas of its own so that it shows over whatever it points into (a colour row draws its later swatches
// over an ordinary child, and a masked window would clip it).
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

constexpr int kHandSortingOrder = 60;  // over the screens and their panels, under the toasts and the rainbow

std::shared_ptr<engine::AnimationClip> Tap(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, true);
    clip->AddCurve("hand-1", engine::AnimatedProperty::AnchoredY,
                   engine::AnimationCurve({{0, -30}, {0.35f, -60}, {0.5f, -46}, {1.0f, -30}}));
    clip->AddCurve("hand-1", engine::AnimatedProperty::ScaleX, engine::AnimationCurve({{0, 1}, {0.35f, 0.9f}, {1, 1}}));
    clip->AddCurve("hand-1", engine::AnimatedProperty::ScaleY, engine::AnimationCurve({{0, 1}, {0.35f, 0.9f}, {1, 1}}));
    return clip;
}

std::shared_ptr<engine::AnimationClip> Drag() {
    auto clip = std::make_shared<engine::AnimationClip>("StickerDrag", 2.0f, true);
    clip->AddCurve("hand-1", engine::AnimatedProperty::AnchoredY,
                   engine::AnimationCurve({{0, -30}, {0.3f, -40}, {1.4f, 190}, {2.0f, -30}}));
    return clip;
}

// The brush modes' demonstration: the hand pressed on the page, drawing a wave to the right and back.
std::shared_ptr<engine::AnimationClip> Scribble() {
    auto clip = std::make_shared<engine::AnimationClip>("Scribble", 2.4f, true);
    clip->AddCurve("hand-1", engine::AnimatedProperty::AnchoredX,
                   engine::AnimationCurve({{0, 24}, {0.6f, 84}, {1.2f, 144}, {1.8f, 84}, {2.4f, 24}}));
    clip->AddCurve("hand-1", engine::AnimatedProperty::AnchoredY,
                   engine::AnimationCurve({{0, -30},
                                           {0.3f, -70},
                                           {0.6f, -30},
                                           {0.9f, 10},
                                           {1.2f, -30},
                                           {1.5f, -70},
                                           {1.8f, -30},
                                           {2.1f, 10},
                                           {2.4f, -30}}));
    return clip;
}

// The blank-sheet and glow demonstration: a loop drawn round the middle of the page.
std::shared_ptr<engine::AnimationClip> Circle() {
    auto clip = std::make_shared<engine::AnimationClip>("Circle", 2.0f, true);
    clip->AddCurve("hand-1", engine::AnimatedProperty::AnchoredX,
                   engine::AnimationCurve({{0, 24}, {0.5f, 84}, {1.0f, 24}, {1.5f, -36}, {2.0f, 24}}));
    clip->AddCurve("hand-1", engine::AnimatedProperty::AnchoredY,
                   engine::AnimationCurve({{0, 30}, {0.5f, -30}, {1.0f, -90}, {1.5f, -30}, {2.0f, 30}}));
    return clip;
}

engine::GameObject& BuildHandHint(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("Hand_ClickParent", parent);
    engine::Place(root, Placement::Centre({10, 10}));
    engine::GameObject& hand = engine::AddUIObject(root, "hand_click", Placement::Centre({120, 120}));
    engine::GameObject& picture = engine::AddUIObject(hand, "hand-1", Placement::Centre({110, 110}, {24, -30}));
    game::screenkit::Art(picture, "Art/Kit/PointingHand").SetRaycastTarget(false);
    auto& own = picture.AddComponent<engine::Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(kHandSortingOrder);
    auto states = std::make_shared<engine::AnimatorController>("HandHint");
    states->AddState("Idle");
    states->AddState("Tap", Tap("Tap"));
    states->AddState("Drag", Drag());
    states->AddState("Scribble", Scribble());
    states->AddState("Circle", Circle());
    const std::pair<const char*, const char*> moves[] = {
        {"draw paint help-taping", "Tap"}, {"ClickHint", "Tap"},          {"tap to fill help", "Tap"},
        {"fill by number", "Tap"},         {"StickerDrag", "Drag"},       {"draw paint help-dawing", "Scribble"},
        {"blank_help_glow", "Circle"},     {"WaterWow_help", "Scribble"},
    };
    for (const auto& [trigger, state] : moves) {
        states->AddTrigger(trigger);
        states->AddTransition("Idle", state).If(trigger);
    }
    hand.AddComponent<engine::Animator>(states);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/GamePlayAnimation/Hand_ClickParent", &BuildHandHint);

}  // namespace
