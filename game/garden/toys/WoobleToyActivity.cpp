/*
 * Runs a character's visit to the wobble toy, where a blow, a stagger with laughter and a jump off
 * follow one another through the table's chain. KickOrPunch picks the blow and starts three things
 * that must agree: the toy's animator, the character's animation and, a little later, the shadow's
 * animator. Stagger moves the character by a tween sequence that is kept in a field so that the
 * jump off or a reset can stop it. Skeleton events supply the voices and hit effects along the
 * way. WoobleHandBack ends the visit and returns the character to idle.
 */
#include "game/garden/toys/WoobleToyActivity.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {
namespace {

// An unchecked cast, valid because this table is installed by the WoobleToyActivity constructor.
WoobleToyActivity& Of(ToyActivity& toy) {
    return static_cast<WoobleToyActivity&>(toy);
}

}  // namespace

// Kick and punch are separate rows that meet again in Stagger, so from the laugh onwards both
// kinds of visit run the same way. Each row's animation has to be the one started by the step
// before it; a renamed animation would leave the chain without a matching row.
ToyTable WoobleToyTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::WoobleToyActivity;
    t.bandAtCreation = false;
    t.enterOrderFromBase = false;
    t.enterOrderOffset = 23;  // one below the order after the act
    t.placement = ToyTable::Placement::UnderToy;
    t.placeUnder = "_WoobleToypos";
    t.first = "Toy_Garden/Zu_Hanging_R";
    t.chain = {
        {"Toy_Garden/Zu_Hanging_R", A::Special, "", "", "", nullptr, [](ToyActivity& w) { Of(w).KickOrPunch(); }},
        {"Toy_Garden/Woobly_Toy/Zu_Kick_Left", A::Special, "", "", "", nullptr,
         [](ToyActivity& w) { Of(w).Stagger(); }},
        {"Toy_Garden/Woobly_Toy/Zu_punch_Left", A::Special, "", "", "", nullptr,
         [](ToyActivity& w) { Of(w).Stagger(); }},
        {"Toy_Garden/Woobly_Toy/Zu_Laugh_Left", A::Special, "", "", "", nullptr,
         [](ToyActivity& w) {
             // The stagger would go on moving the character after the jump, even in another frame.
             Of(w)._woobleToySequence.Kill();
             w.JumpOff("Toy_Garden/Happy_Jumping");
         }},
        {"Toy_Garden/Happy_Jumping", A::Special, "", "", "", nullptr, [](ToyActivity& w) { Of(w).WoobleHandBack(); }},
    };
    t.jumpOffY = -55;  // from the character's own y
    t.jumpOffKeepY = true;
    t.jumpOffSeconds = 0.2f;
    t.jumpOffDelay = 0.3f;
    return t;
}

WoobleToyActivity::WoobleToyActivity() {
    table = WoobleToyTable();
    // The state names are hashed once here, so that playing them later needs no string work. They
    // must match the states in the animator controllers.
    IdleHashState = engine::Animator::StringToHash("Idle");
    WoobleToyShadowPunchHashState = engine::Animator::StringToHash("WoobletoyShadowAnimationPunch");
    WoobleToyShadowKickHashState = engine::Animator::StringToHash("WoobletoyShadowAnimationKick");
}

void WoobleToyActivity::Awake() {
    ToyActivity::Awake();
    _woobleToy = &gameObject();
}

// Looked up at each call and null when the object or its animator is absent; callers then skip the
// animation and let the visit go on.
engine::Animator* WoobleToyActivity::ToyAnimator() const {
    return _woobleToy ? _woobleToy->GetComponent<engine::Animator>() : nullptr;
}

engine::Animator* WoobleToyActivity::ShadowAnimator() const {
    return _WoobleToyShadow ? _WoobleToyShadow->GetComponent<engine::Animator>() : nullptr;
}

void WoobleToyActivity::EnterState(ICharacter& character) {
    // The table is refreshed from the public fields before the base class enters with it, so
    // values changed on the component take effect at the next visit. With the default order of 24
    // the offset is 24 - 1 = 23.
    table.enterOrderOffset = _zumpoSortingOrder - 1;
    table.activityScale = _zumpoActivityScale;
    table.placeAt = {0, 0};
    ToyActivity::EnterState(character);
    // WoobleHandBack switches the animator off at the end of a visit, so it has to be switched on
    // again here before Idle is played from its start.
    if (engine::Animator* animator = ToyAnimator()) {
        animator->SetEnabled(true);
        animator->Play(IdleHashState, 0, 0);
    }
}

// WoobleToyPunchAnimation holds which blow is under way: true for a kick, false for a punch. It is
// flipped before the shadow call is scheduled, since that call reads it when it fires. Starting
// from false, the first visit is a kick and the second a punch.
void WoobleToyActivity::KickOrPunch() {
    engine::Animator* animator = ToyAnimator();
    if (!WoobleToyPunchAnimation) {
        WoobleToyPunchAnimation = true;
        if (animator)
            animator->SetTrigger("Kick");
        Play("Toy_Garden/Woobly_Toy/Zu_Kick_Left");
        // The shadow waits for the blow to land, and the kick takes longer to do so than the
        // punch: 0.8 s against 0.45 s.
        Invoke("WoobleToyShadowMovement", 0.8f, [this] { WoobleToyShadowMovement(); });
    } else {
        WoobleToyPunchAnimation = false;
        if (animator)
            animator->SetTrigger("Punch");
        Invoke("WoobleToyShadowMovement", 0.45f, [this] { WoobleToyShadowMovement(); });
        Play("Toy_Garden/Woobly_Toy/Zu_punch_Left");
    }
}

// Picks the shadow's state from the flag as it is now, not as it was when scheduled, so
// KickOrPunch must not run again before this has fired.
void WoobleToyActivity::WoobleToyShadowMovement() {
    if (engine::Animator* shadow = ShadowAnimator())
        shadow->Play(WoobleToyPunchAnimation ? WoobleToyShadowKickHashState : WoobleToyShadowPunchHashState);
}

// The laugh starts at once while the sequence first waits 2.1 s, so the movement falls inside the
// laugh animation. Needs a current character; without a rect the laugh still plays and keeps the
// chain going.
void WoobleToyActivity::Stagger() {
    engine::RectTransform* rect = _character->CharRectTransform();
    if (rect) {
        // All four steps from where the stagger starts; the last one holds.
        const float x0 = rect->anchoredPosition().x;
        _woobleToySequence = engine::tween::NewSequence();
        // From x0 = 100 the character goes to 70, then 80, then 85, and stays there. With the
        // waits the whole sequence takes 2.1 + 0.2 + 0.3 + 0.2 + 0.3 + 0.2 = 3.3 s.
        _woobleToySequence.AppendInterval(2.1f)
            .Append(engine::tween::AnchorPosX(*rect, x0 - 30, 0.2f).SetEase(LineareaseType))
            .Append(engine::tween::AnchorPosX(*rect, x0 - 20, 0.3f).SetEase(LineareaseType))
            .Append(engine::tween::AnchorPosX(*rect, x0 - 15, 0.2f).SetEase(LineareaseType))
            .AppendInterval(0.3f)
            .Append(engine::tween::AnchorPosX(*rect, x0 - 15, 0.2f).SetEase(LineareaseType));
    }
    Play("Toy_Garden/Woobly_Toy/Zu_Laugh_Left");
}

void WoobleToyActivity::WoobleHandBack() {
    // Kept in a local before ExitState, so the steps below do not depend on the base class still
    // holding _character afterwards.
    ICharacter* character = _character;
    ExitState();
    if (engine::Animator* animator = ToyAnimator())
        animator->SetEnabled(false);
    SetAltrnateParent(true, character);
    character->SetCanvasOrder(_zumpoSortingOrder);
    character->UpdateChacterTimeStatus();
    Play("Idle");
    character->SetCurrentStatus(Status::Idle);
    // Comes last, when the character already has its parent, sorting order and idle status back.
    character->SetRayCastStatus(true);
}

// Stops what is still pending first, the stagger and the delayed shadow, so that neither acts on
// the toy after it has been put back. WoobleToyPunchAnimation is left as it is, so kicks and
// punches go on alternating after a reset.
void WoobleToyActivity::ResetActivity() {
    _woobleToySequence.Kill();
    CancelInvoke("WoobleToyShadowMovement");
    AnimCounter = 0;
    ToyEffects::SetInActiveParticle("ZumpoDizziness");
    ToyEffects::SetInActiveParticle("Punch_Hit");
    for (engine::Animator* animator : {ToyAnimator(), ShadowAnimator()})
        if (animator) {
            // Starts the controller's default state from its beginning, or hash 0 when there is no
            // controller or no default state.
            animator->Play(animator->controller() && animator->controller()->defaultState()
                               ? animator->controller()->defaultState()->hash
                               : 0,
                           0, 0);
            // A step of zero time applies the state just set without moving it on.
            animator->Advance(0);
        }
}

void WoobleToyActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    const bool tiko = Who() == CharacterName::Tiko;
    const std::string& name = event.name();
    engine::GameObject* self =
        _character->CharacterTransform() ? &_character->CharacterTransform()->gameObject() : nullptr;
    if (name == "Wobble toy Toing") {
        AudioControlNewCC::Play("Wobble_toy_Toing");
    } else if (name == "Hehehehehe_Laugh3") {
        if (tiko)
            engine::Log::Error("Garden", "TK_Hehehehehe_Laugh3_1");
        Say("Hehehehehe_Laugh3", "TK_Hehehehehe_Laugh3");
    } else if (name == "Wobble toy Zumpo Laugh") {
        if (tiko)
            engine::Log::Error("Garden", "Wobble toy TK Laugh");
        Say("Wobble_toy_Zumpo_Laugh", "TK_Wobble toy TK Laugh");
    } else if (name == "Zu_Kick_Left_kung_fu") {
        Say("Zu_Kick_Left_kung_fu", "TK_Kick_Left_kung_fu");
        // Remembered for the later "Punch" event, which does not itself say which blow it belongs
        // to. The kung fu event therefore has to come before "Punch" in each animation.
        ispunch = false;
    } else if (name == "Zu_punch_Left_kung_fu") {
        Say("Zu_punch_Left_kung_fu", "TK_punch_Left_kung_fu");
        ispunch = true;
    } else if (name == "Punch") {
        AudioControlNewCC::Play("Punch");
        // The hit effect is shown on the toy, unlike the dizziness below, which is shown on the
        // character.
        if (engine::GameObject* toy = _woobleToy.get())
            ToyEffects::OnActivityStart(_character->CurrentStatus(), toy, ispunch);
    } else if (name == "Zumpo_Dizzy_Effect") {
        AudioControlNewCC::Play("Punch_Wobble_toy");
        Say("Zumpo_Dizzy_Effect", "TK_Dizzy_Effect");
        // Both variants of the effect are started here, whichever blow was struck, so ispunch
        // plays no part.
        ToyEffects::OnActivityStart(_character->CurrentStatus(), self, false);
        ToyEffects::OnActivityStart(_character->CurrentStatus(), self, true);
    } else if (name == "Zumpo_Jump") {
        Say("Zumpo_Jump", "TK_Jump");
    }
}

}  // namespace game::garden
