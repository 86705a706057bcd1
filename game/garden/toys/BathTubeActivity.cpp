/*
 * Drives a ball bath from the entry clips to the hop out: the table repeats the loop clip, JumpOut
 * starts the exit clip together with a two-part tween, and TubHandBack returns the character when
 * that clip ends. Ball throws run beside this chain, set off by a skeleton event. The splash
 * counter and the turn of the container pairs stay in the toy between visits.
 */
#include "game/garden/toys/BathTubeActivity.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {
namespace {

BathTubeActivity& Of(ToyActivity& toy) {
    return static_cast<BathTubeActivity&>(toy);
}

}  // namespace

ToyTable BathTubeTable() {
    using A = ToyStep::Action;
    const std::string loop = "Toy_Garden/Zu_Bath_Tube_Loop";
    ToyTable t;
    t.status = Status::BathTubActivity;
    t.scaleOn = ToyTable::ScaleOn::None;
    t.bandAtCreation = false;
    t.enterOrderFromBase = false;
    t.enterOrderOffset = 10;
    t.resetCounterAtEntry = false;  // an interrupted bath leaves its count to the next
    t.placement = ToyTable::Placement::UnderToy;
    t.placeAt = {175, -30};
    t.first = "Toy_Garden/Zu_Hanging_R";
    // The loop clip has two entries, and the guarded one must come first: at AnimCounter 2 it
    // repeats the loop, while at 3 its test fails and the entry calling JumpOut is left.
    t.chain = {
        {"Toy_Garden/Zu_Hanging_R", A::Next, "Toy_Garden/Zu_Bath_Tube"},
        {"Toy_Garden/Zu_Bath_Tube", A::Next, loop, "", "", nullptr, nullptr, true},
        {loop, A::Next, loop, "", "", [](const ToyActivity& b) { return b.AnimCounter <= 2; }, nullptr, true},
        {loop, A::Special, "", "", "", nullptr, [](ToyActivity& b) { Of(b).JumpOut(); }},
        {"Toy_Garden/Zu_Trampoline_3Jump_To_Idle", A::Special, "", "", "", nullptr,
         [](ToyActivity& b) { Of(b).TubHandBack(); }},
        {"Toy_Garden/Happy_Jumping", A::Special, "", "", "", nullptr, [](ToyActivity& b) { Of(b).TubHandBack(); }},
    };
    return t;
}

BathTubeActivity::BathTubeActivity() {
    table = BathTubeTable();
    MovingballoonsHashState = engine::Animator::StringToHash("BallsMovingInside");
}

// Enables the animator while the layer is inactive, so it is already on when the layer returns. A
// missing layer is skipped.
void BathTubeActivity::Restart(engine::GameObject* layer) {
    if (!layer)
        return;
    layer->SetActive(false);
    if (auto* animator = layer->GetComponent<engine::Animator>())
        animator->SetEnabled(true);
    layer->SetActive(true);
}

void BathTubeActivity::Throw(engine::GameObject* container) {
    if (!container)
        return;
    // The container is activated before its animator gets the trigger.
    container->SetActive(true);
    if (auto* animator = container->GetComponent<engine::Animator>())
        animator->SetTrigger("balloonThrow");
}

void BathTubeActivity::EnterState(ICharacter& character) {
    ToyActivity::EnterState(character);
    Restart(Layer3Animator.get());
    Restart(layer5Animator.get());
    Restart(layer6Aniamtor.get());
    AudioControlNewCC::Play(Who() == CharacterName::Zumpo ? "Zu_Bath_Tube_1time" : "TK_Bath_Tube_1time");
}

void BathTubeActivity::JumpOut() {
    ICharacter* character = _character;
    // Cleared here because the table does not reset the counter at entry; otherwise the next bath
    // would start at the finished count and skip its repeats.
    AnimCounter = 0;
    Play("Toy_Garden/Zu_Trampoline_3Jump_To_Idle");
    AudioControlNewCC::Play("Zumpo_Jump", CharacterName::Zumpo, 0.2f);
    for (engine::GameObject* layer : {Layer3Animator.get(), layer5Animator.get(), layer6Aniamtor.get()})
        if (layer)
            layer->SetActive(false);
    for (engine::GameObject* layer : {layer6Aniamtor.get(), layer5Animator.get(), Layer3Animator.get()})
        if (layer)
            layer->SetActive(true);
    for (engine::GameObject* c :
         {BallContainerLeft.get(), BallContainerRight.get(), BallContainerLeft1.get(), BallContainerRight1.get()})
        if (c)
            if (auto* animator = c->GetComponent<engine::Animator>())
                animator->SetTrigger("balloonThrow");
    engine::RectTransform* rect = character->CharRectTransform();
    if (!rect)
        return;
    // Tiko lands to the right of the current place, anyone else to the left. From x = 175 with an
    // offset of 100, that is 275 or 75.
    const float x = rect->anchoredPosition().x +
                    (Who() == CharacterName::Tiko ? characterActivityOffSet : -characterActivityOffSet);
    // Checked when the rise completes, so that the callback leaves this toy's members alone once
    // the object is gone.
    engine::Ref<engine::GameObject> self = &gameObject();
    // Rises to y = 20 in 0.3 s without moving sideways, then changes the canvas order at the top
    // and comes down to (x, -90) in 0.5 s.
    engine::tween::AnchorPosY(*rect, 20, 0.3f).SetEase(LineareaseType).OnComplete([this, self, character, rect, x] {
        if (!self.get())
            return;
        character->SetCanvasOrder(_zumpoSortingOrder);
        engine::tween::AnchorPos(*rect, {x, -90}, 0.5f).SetEase(LineareaseType);
    });
}

void BathTubeActivity::TubHandBack() {
    // Copied before ExitState, so the calls after the exit do not depend on what _character holds
    // by then.
    ICharacter* character = _character;
    ExitState();
    SetAltrnateParent(true, character);
    character->UpdateChacterTimeStatus();
    Play("Idle");
    character->SetCurrentStatus(Status::Idle);
}

void BathTubeActivity::SetBallAnimattion(engine::GameObject* leftConatiner, engine::GameObject* rightContainer) {
    Throw(leftConatiner);
    if (engine::GameObject* layer = layer6Aniamtor.get())
        if (auto* animator = layer->GetComponent<engine::Animator>()) {
            animator->SetEnabled(true);
            // This layer is not switched off and on like the other two; its state is started
            // directly by the hash computed in the constructor.
            animator->Play(MovingballoonsHashState);
        }
    Restart(Layer3Animator.get());
    Restart(layer5Animator.get());
    Throw(rightContainer);
}

void BathTubeActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character || event.name() != "Bath _tub_Ball_Animation2")
        return;
    // The flag starts false, so the first throw uses the pair without the 1 suffix and the second
    // the pair with it.
    if (isFIRST)
        SetBallAnimattion(BallContainerLeft1.get(), BallContainerRight1.get());
    else
        SetBallAnimattion(BallContainerLeft.get(), BallContainerRight.get());
    isFIRST = !isFIRST;
    AudioControlNewCC::PlayRandom(Who() == CharacterName::Zumpo ? "BathTubActivity" : "TK_BathTubSounds");
}

}  // namespace game::garden
