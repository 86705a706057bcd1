// The hand hint "Prefabs/GamePlayAnimation/Hand_ClickParent": the pointing hand "hand_click" whose state machine
// taps on "draw paint help-taping" and "ClickHint" and drags on "StickerDrag"; its picture is "hand-1".
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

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

engine::GameObject& BuildHandHint(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("Hand_ClickParent", parent);
    engine::Place(root, Placement::Centre({10, 10}));
    engine::GameObject& hand = engine::AddUIObject(root, "hand_click", Placement::Centre({120, 120}));
    engine::GameObject& picture = engine::AddUIObject(hand, "hand-1", Placement::Centre({110, 110}, {24, -30}));
    screenkit::Art(picture, "Art/Kit/PointingHand").SetRaycastTarget(false);
    auto states = std::make_shared<engine::AnimatorController>("HandHint");
    for (const char* trigger : {"draw paint help-taping", "ClickHint", "StickerDrag"})
        states->AddTrigger(trigger);
    states->AddState("Idle");
    states->AddState("Tap", Tap("Tap"));
    states->AddState("Drag", Drag());
    states->AddTransition("Idle", "Tap").If("draw paint help-taping");
    states->AddTransition("Idle", "Tap").If("ClickHint");
    states->AddTransition("Idle", "Drag").If("StickerDrag");
    hand.AddComponent<engine::Animator>(states);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/GamePlayAnimation/Hand_ClickParent", &BuildHandHint);

}  // namespace
