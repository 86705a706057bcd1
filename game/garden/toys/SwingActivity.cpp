/*
 * Seats a character on the tree swing, counts its passes and lets it jump off while the empty seat
 * swings on. EnterState hides the seat object and zeroes _swingAnimCounter, which the table's
 * guards read to choose the next pass. When they run out, JumpOffSwing starts the coroutine
 * SetJumpFromSwing, which shows the seat, moves the rider to the ground and stops the seat's
 * animator 2 s later. jump_ is nonzero while that coroutine is pending, so a new ride can cancel
 * it.
 */
#include "game/garden/toys/SwingActivity.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"

namespace game::garden {
namespace {

SwingActivity& Of(ToyActivity& toy) {
    return static_cast<SwingActivity&>(toy);
}
const SwingActivity& Of(const ToyActivity& toy) {
    return static_cast<const SwingActivity&>(toy);
}

}  // namespace

ToyTable SwingTable() {
    using A = ToyStep::Action;
    const std::string front = "swing- plane1/Zu_N_Swing_Front", front2 = "swing- plane1/Zu_N_Swing_Front_2";
    ToyTable t;
    t.status = Status::SwingActivity;
    t.activityScale = 1.1f;
    t.bandAtCreation = false;
    t.enterOrderOffset = 0;
    t.placement = ToyTable::Placement::UnderToy;
    t.placeUnder = "SwingTree";
    t.placeAt = {141, -133};
    t.first = front2;
    t.firstLoops = true;
    // With the counter at 0, the first front2 pass raises it to 1 and repeats; the second raises
    // it to 2 and goes to front; front returns to front2. That fourth pass fails both guards and
    // reaches JumpOffSwing. The guarded rows must stay ahead of the unguarded one for the same
    // animation.
    t.chain = {
        {front2, A::Next, front2, "", "", [](const ToyActivity& s) { return Of(s)._swingAnimCounter < 1; },
         [](ToyActivity& s) { Of(s)._swingAnimCounter += 1; }},
        {front2, A::Next, front, "", "", [](const ToyActivity& s) { return Of(s)._swingAnimCounter < 2; },
         [](ToyActivity& s) { Of(s)._swingAnimCounter += 1; }},
        {front, A::Next, front2},
        {front2, A::Special, "", "", "", nullptr, [](ToyActivity& s) { Of(s).JumpOffSwing(); }},
        {"Toy_Garden/Happy_Jumping_Half_2", A::HandBack},
    };
    t.afterOrder = 1;
    t.afterOrderFromBase = true;
    t.handBackHitAreas = false;
    return t;
}

void SwingActivity::Awake() {
    ToyActivity::Awake();
    // The animator is looked up from the assigned object. Without one the ride still works, since
    // SetAnimatorOn and the jump both skip a null animator.
    if (engine::GameObject* object = swingAnimatorObject.get())
        _swingAnimator = object->GetComponent<engine::Animator>();
    if (!_swingAnimator)
        engine::Log::Error("Garden", gameObject().name(), ": the swing has no state machine; its seat stays still");
}

void SwingActivity::SetAnimatorOn(bool on) {
    if (engine::Animator* animator = _swingAnimator.get()) {
        animator->keepStateOnDisable = true;  // a switched-off swing stops where it is
        animator->SetEnabled(on);
    }
}

void SwingActivity::EnterState(ICharacter& character) {
    // A seat still swinging from the last rider would be switched off 2 s after that jump, in this ride.
    if (jump_) {
        StopCoroutine(jump_);
        jump_ = 0;
    }
    SwingAnim_Name1 = GetActivityWithPrefix(character.characterName(), "swing- plane1/Zu_N_Swing_Front");
    SwingAnim_Name2 = GetActivityWithPrefix(character.characterName(), "swing- plane1/Zu_N_Swing_Front_2");
    // Hidden for the whole ride. The jump, OnHandBack and ResetActivity each show it again, so the
    // seat returns whichever way the ride ends.
    if (engine::GameObject* seat = _swing.get())
        seat->SetActive(false);
    _swingAnimCounter = 0;
    ToyActivity::EnterState(character);
    SetAnimatorOn(true);
    character.SetRayCastStatus(false);  // the rider cannot be picked up from the swing
}

// Pick-up stays off during the jump; the landing tween in SetJumpFromSwing turns it on again.
void SwingActivity::JumpOffSwing() {
    _character->SetCanvasOrder(thisActivitiesCanvasSortingOrder + 1);
    _character->SetRayCastStatus(false);
    Play("Toy_Garden/Happy_Jumping_Half_2");
    transform().SetLocalScale({0.98f, 0.98f, 0.98f});
    jump_ = StartCoroutine(SetJumpFromSwing());
}

// Waits for the end of the frame so that the seat appears and the rider is repositioned after the
// jump animation has been started.
engine::Routine SwingActivity::SetJumpFromSwing() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::GameObject* seat = _swing.get())
        seat->SetActive(true);
    if (engine::Animator* animator = _swingAnimator.get())
        animator->Play(swingAnimName);
    // The landing handler uses this copy, so it gives pick-up back to the rider who jumped even if
    // _character has changed meanwhile.
    ICharacter* character = _character;
    if (engine::RectTransform* rect = character ? character->CharRectTransform() : nullptr) {
        // Starts the jump from a fixed point, whatever position the ride left. With the default
        // values the rider drops from -210 to -243 while moving sideways by the offset, Tiko
        // towards positive x and others towards negative.
        rect->SetAnchoredPosition(_beforeJumpFromSwing);
        const float dx = Who() == CharacterName::Tiko ? characterActivityOffSet : -characterActivityOffSet;
        engine::Ref<engine::GameObject> self = &gameObject();
        engine::tween::AnchorPos(*rect, {_beforeJumpFromSwing.x + dx, _swingDownMovingYValue}, 0.3f)
            .SetEase(LineareaseType)
            .OnComplete([this, self, character] {
                if (!self.get())
                    return;
                transform().SetLocalScale({0.98f, 0.98f, 0.98f});
                character->SetRayCastStatus(true);
            });
    }
    if (character)
        character->UpdateChacterTimeStatus();
    // Counted from the start of the 0.3 s landing move, so the rider is down well before the seat
    // stops.
    co_await engine::WaitForSeconds(2);
    SetAnimatorOn(false);
    // Marks the coroutine as finished, so the next EnterState has nothing to stop.
    jump_ = 0;
}

void SwingActivity::OnHandBack() {
    if (engine::GameObject* seat = _swing.get())
        seat->SetActive(true);
}

void SwingActivity::ResetActivity() {
    _swingAnimCounter = 0;
    if (engine::GameObject* seat = _swing.get())
        seat->SetActive(true);
    SetAnimatorOn(false);
}

// Reacts to the "Yahoo_2" event alone, and only while there is a rider; the second key passed to
// Say is Tiko's version.
void SwingActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character || event.name() != "Yahoo_2")
        return;
    if (Who() == CharacterName::Tiko)
        engine::Log::Debug("Garden", "Setting TK_Yahoo_2");
    Say("Yahoo_2", "TK_Yahoo_2");
}

}  // namespace game::garden
