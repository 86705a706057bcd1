/*
 * Plays a character's animation chains while it is dragged or walking. Animations are set to run
 * once, and the completion callbacks choose the next step, so a loop is the same animation played
 * again. The drag chain picks its loop from the character's current status, while the walk chain
 * follows a row of the walk table. Both need EnterState first, which stores the character and
 * subscribes; ExitState ends the listening but keeps the character pointer.
 */
#include "game/garden/CharacterStates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenStates";

// Null for a missing character, a missing skeleton or one that is not valid, so callers need a
// single test.
engine::AnimationState* StateOf(ICharacter* character) {
    engine::SkeletonGraphic* skeleton = character ? character->CharcterSkeleton() : nullptr;
    return skeleton && skeleton->valid() ? &skeleton->state() : nullptr;
}

void PlayOn(ICharacter* character, const std::string& name, bool clear) {
    engine::AnimationState* state = StateOf(character);
    if (!state)
        return;
    const std::string resolved = GetActivityWithPrefix(character->characterName(), name);
    // A missing animation returns before the tracks are cleared, so whatever is playing carries
    // on.
    if (!state->FindAnimation(resolved)) {
        engine::Log::Warning(kLabel, "no animation", resolved);
        return;
    }
    if (clear)
        state->ClearTracks();
    state->SetAnimation(0, resolved, false);
}

}  // namespace

void DragActivity::EnterState(ICharacter& character) {
    _character = &character;
    // The flag keeps a repeated pick-up from adding a second listener, which would handle each
    // completion twice.
    if (engine::AnimationState* state = StateOf(_character); state && !subscribed_) {
        engine::Listen(*state, *this).OnComplete(&DragActivity::ZumpoEvent_Complete_CallBack);
        subscribed_ = true;
    }
    // Set over whatever plays, so a toy's animation is interrupted and the toy lets go.
    PlayOn(_character, "Toy_Garden/Zu_Hanging_P", false);
    engine::Log::Debug(kLabel, "Current staus|", _currentrayCastObjName, "|",
                       static_cast<int>(character.CurrentStatus()));
}

void DragActivity::ExitState() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (engine::AnimationState* state = StateOf(_character))
        engine::StopListening(*state, this);
}

// The pick-up animation leads into the loop for the held area, and that loop then restarts itself.
// For a face drag, Zu_Hanging_P is followed by Zu_Hanging_2 again and again. Any other status lets
// the chain end.
void DragActivity::ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry) {
    if (!_character)
        return;
    const CharacterName who = _character->characterName();
    const std::string& name = entry.animationName();
    const bool pickUp = name == GetActivityWithPrefix(who, "Toy_Garden/Zu_Hanging_P");
    if (_character->CurrentStatus() == Status::TummyDragActivity &&
        (pickUp || name == GetActivityWithPrefix(who, "Toy_Garden/Zu_Hanging")))
        PlayOn(_character, "Toy_Garden/Zu_Hanging", true);
    else if (_character->CurrentStatus() == Status::FaceDragActivity &&
             (pickUp || name == GetActivityWithPrefix(who, "Toy_Garden/Zu_Hanging_2")))
        PlayOn(_character, "Toy_Garden/Zu_Hanging_2", true);
}

void DragActivity::SetRealeaseAnimation() {
    if (!_character)
        return;
    // Needs the character from EnterState. Once the status is Idle and the listener is gone, the
    // end of this animation cannot restart a hanging loop.
    PlayOn(_character, "Toy_Garden/Zu_Hanging_R", true);
    _character->SetRayCastStatus(true);
    _character->UpdateChacterTimeStatus();
    _character->SetCurrentStatus(Status::Idle);
    ExitState();
}

// A row's turnIn is the stop animation of the opposite walk, which is how a turn links two rows. A
// status without a row gets the first one, IdleWalkingLeft.
const WalkTable& WalkFor(Status status) {
    static const WalkTable walks[] = {
        {Status::IdleWalkingLeft, Status::IdleWalkingRight, "Common/Walk/Zu_Walk_Right_R",
         "Common/Walk/Zu_Idle_To_Walk_Left", "Common/Walk/Zu_Walk_Left", "Common/Walk/Zu_Walk_Left_R", true},
        {Status::IdleWalkingRight, Status::IdleWalkingLeft, "Common/Walk/Zu_Walk_Left_R",
         "Common/Walk/Zu_Idle_To_Walk_Right", "Common/Walk/Zu_Walk_Right", "Common/Walk/Zu_Walk_Right_R", false},
        {Status::HappyIdleWalkingRight, Status::HappyIdleWalkingLeft, "Common/Happy_Walk/Zu_Happy_Walk_Left_R",
         "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Right", "Common/Happy_Walk/Zu_Happy_Walk_Right",
         "Common/Happy_Walk/Zu_Happy_Walk_Right_R", false},
        {Status::HappyIdleWalkingLeft, Status::HappyIdleWalkingRight, "Common/Happy_Walk/Zu_Happy_Walk_Right_R",
         "Common/Happy_Walk/Zu_Idle_To_Happy_Walk_Left", "Common/Happy_Walk/Zu_Happy_Walk_Left",
         "Common/Happy_Walk/Zu_Happy_Walk_Left_R", true},
    };
    for (const WalkTable& w : walks)
        if (w.status == status)
            return w;
    return walks[0];
}

void WalkActivity::EnterState(ICharacter& character) {
    // Must run before _character changes, since the old listeners are removed through the old
    // pointer.
    ExitState();
    _character = &character;
    if (engine::AnimationState* state = StateOf(_character)) {
        state->onComplete.Subscribe([this](engine::TrackEntry& e) { ZumpoEvent_Complete_CallBack(e.animationName()); },
                                    this);
        // Another animation cutting in ends the walk's listening, so its completions no longer
        // drive the chain.
        state->onInterrupt.Subscribe([this](engine::TrackEntry&) { ExitState(); }, this);
        subscribed_ = true;
    }
}

void WalkActivity::ExitState() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (engine::AnimationState* state = StateOf(_character)) {
        state->onComplete.UnsubscribeOwner(this);
        state->onInterrupt.UnsubscribeOwner(this);
    }
}

void WalkActivity::Play(const std::string& name) {
    PlayOn(_character, name, true);
}

// Both limits are strict: towards smaller x, 500 walks on and 499 turns. Towards larger x, a
// parent 3000 wide with a thresold of 400 would turn beyond 2600. Without a rectangle the walk
// goes on.
bool WalkActivity::AtTurn() const {
    engine::RectTransform* rect = _character ? _character->CharRectTransform() : nullptr;
    if (!rect)
        return false;
    const float x = rect->anchoredPosition().x;
    if (!table_.towardsLargerX)
        return x < 500;
    engine::Transform* parent = rect->parent();
    const engine::RectTransform* area = parent ? parent->gameObject().rectTransform() : nullptr;
    return area && area->rect().width < x + thresold;
}

void WalkActivity::ZumpoEvent_Complete_CallBack(const std::string& finished) {
    ICharacter* c = _character;
    if (!c)
        return;
    const CharacterName who = c->characterName();
    auto is = [&](const std::string& name) { return finished == GetActivityWithPrefix(who, name); };
    if (is(table_.turnIn)) {
        c->SetSwitchAnimationBool(true);
        Play(table_.start);
    } else if (is(table_.start)) {
        c->SetSwitchAnimationBool(false);
        Play(table_.loop);
    } else if (is(table_.loop)) {
        // Restarted first, so the walk continues unless a check below replaces it. Idle requests
        // and turns therefore take effect at the end of a loop, and an idle request wins over a
        // turn.
        Play(table_.loop);
        if (c->CharacterIdleAnimBool()) {
            c->SetCharacterIdleAnimBool(false);
            c->SetSwitchAnimationBool(true);
            // Listening stops before the stop animation is set, so this activity does not react to
            // it.
            ExitState();
            Play(table_.stop);
            c->SetCurrentStatus(Status::Idle);
        } else if (AtTurn()) {
            c->SetSwitchAnimationBool(true);
            ExitState();
            Play(table_.stop);
            // Walking left ends with Zu_Walk_Left_R, the turnIn of the walk to the right, whose
            // completion leads to Zu_Idle_To_Walk_Right. The status is switched before the
            // character is told to check it.
            c->SetCurrentStatus(table_.opposite);
            c->CheckCharacterCurrentStatus(table_.opposite);
        }
    }
}

}  // namespace game::garden
