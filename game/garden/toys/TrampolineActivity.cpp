/*
 * Runs a character's visit to the trampoline. The table drives it as a chain: each row names a
 * character animation and what to do when it comes up, so the hanging pose leads to a bounce, the
 * three-jump to a second bounce, and the three-jump after that to the jump off. The trampoline has
 * a skeleton of its own, started beside the character's animation and listened to only between
 * EnterState and ExitState. Audio events from the two skeletons reach separate callbacks, which
 * step separate counters to vary the sounds.
 */
#include "game/garden/toys/TrampolineActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {
namespace {

// The cast is unchecked. It holds because TrampolineTable is installed by the TrampolineActivity
// constructor, so its rows must not be put into the table of another toy.
TrampolineActivity& Of(ToyActivity& toy) {
    return static_cast<TrampolineActivity&>(toy);
}

// Both bounce together: the character's three-jump and the trampoline's.
void Bounce(ToyActivity& toy) {
    toy.Play("Toy_Garden/Zu_Trampoline_3Jump");
    Of(toy).PlayTrampoline("Zu_Trampoline_3Jump");
}

}  // namespace

ToyTable TrampolineTable() {
    using A = ToyStep::Action;
    // The two three-jump rows share one animation name and are told apart only by AnimCounter. The
    // conditions are exact opposites, so one and only one of the rows fits at a time.
    auto firstPass = [](const ToyActivity& t) { return t.AnimCounter <= 0; };
    auto laterPass = [](const ToyActivity& t) { return t.AnimCounter > 0; };
    ToyTable t;
    t.status = Status::TrampolineActivity;
    t.activityScale = 1;
    t.enterOrderOffset = 0;
    t.enterOrderTikoExtra = 1;
    t.placement = ToyTable::Placement::UnderToy;
    t.placeAt = {160, 25};
    t.first = "Toy_Garden/Zu_Hanging_R";
    t.chain = {
        {"Toy_Garden/Zu_Hanging_R", A::Special, "", "", "", nullptr, Bounce},
        {"Toy_Garden/Zu_Trampoline_3Jump", A::Special, "", "", "", firstPass, Bounce, true},
        {"Toy_Garden/Zu_Trampoline_3Jump", A::Special, "", "", "", laterPass,
         [](ToyActivity& toy) { Of(toy).JumpOffTrampoline(); }},
        {"Toy_Garden/Happy_Jumping", A::HandBack},
        {"Toy_Garden/Zu_Trampoline_3Jump_To_Idle", A::HandBack},
    };
    t.afterOrder = 1;
    t.afterOrderFromBase = true;
    return t;
}

void TrampolineActivity::Awake() {
    ToyActivity::Awake();
    TrampolineSpine = gameObject().GetComponent<engine::SkeletonGraphic>();
    if (!TrampolineSpine)
        engine::Log::Error("Garden", gameObject().name(), ": the trampoline has no skeleton of its own");
}

void TrampolineActivity::EnterState(ICharacter& character) {
    ToyActivity::EnterState(character);
    engine::SkeletonGraphic* spine = TrampolineSpine.get();
    // The flag keeps a second EnterState without an ExitState between them from subscribing again.
    // Without a usable skeleton the visit still goes on, only without the trampoline's own motion
    // and sounds.
    if (spine && spine->valid() && !spineSubscribed_) {
        engine::Listen(spine->state(), *this).OnEvent(&TrampolineActivity::TrampolineEventCallBack);
        spineSubscribed_ = true;
    }
    // The theme is read from ActiveTheme when this object is constructed, so a later change of
    // theme does not reach it by itself.
    if (theme == GameUIController::Themes::Winter)
        ToyEffects::SpawningpartilcesFrompool(&gameObject(), "Trempoline_Snow", {0, 20, 0}, 0);
}

void TrampolineActivity::ExitState() {
    ToyActivity::ExitState();
    if (spineSubscribed_) {
        // Cleared even if the skeleton has gone by now, so that the next EnterState can subscribe
        // afresh.
        spineSubscribed_ = false;
        if (engine::SkeletonGraphic* spine = TrampolineSpine.get(); spine && spine->valid())
            engine::StopListening(spine->state(), this);
    }
}

void TrampolineActivity::PlayTrampoline(const std::string& name) {
    engine::SkeletonGraphic* spine = TrampolineSpine.get();
    // An unknown animation name or an absent skeleton is passed over silently; whatever was
    // playing then goes on.
    if (!spine || !spine->valid() || !spine->state().FindAnimation(name))
        return;
    // Clearing first means that a bounce asked for during another bounce starts on its own from
    // the beginning.
    spine->state().ClearTracks();
    spine->state().SetAnimation(0, name, false);
}

void TrampolineActivity::SetTrampolineToIdle() {
    PlayTrampoline("Zu_Trampoline_Idle");
}

void TrampolineActivity::JumpOffTrampoline() {
    ICharacter* character = _character;
    character->SetRayCastStatus(false);
    // Back to zero so that the next visit begins with the first-pass row again.
    AnimCounter = 0;
    PlayTrampoline("Zu_Trampoline_3Jump");
    SetAltrnateParent(true, character);
    Play("Toy_Garden/Zu_Trampoline_3Jump_To_Idle");
    AudioControlNewCC::Play("Zumpo_Jump", CharacterName::Zumpo, 0.2f);
    // The trampoline's last bounce is cut to idle after 0.4 s, while the character, which sets off
    // at 0.3 s and lands at 0.8 s, is still in the air.
    Invoke("SetTrampolineToIdle", 0.4f, [this] { SetTrampolineToIdle(); });
    if (engine::RectTransform* rect = character->CharRectTransform()) {
        // Read after the change of parent, because an anchored position is relative to the parent.
        // The sideways step is added to the current x, to the right for Tiko with a positive
        // offset and to the left for others, while y goes to a fixed -235.
        const engine::Vector2 at = rect->anchoredPosition();
        const float dx = Who() == CharacterName::Tiko ? characterActivityOffSet : -characterActivityOffSet;
        engine::tween::AnchorPos(*rect, {at.x + dx, -235}, 0.5f).SetDelay(0.3f).SetEase(LineareaseType);
    }
}

void TrampolineActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character || event.name() != "Play_Audio")
        return;
    static const char* const kZumpo[] = {"Trampoline_Jumping_Happy1", "Trampoline_Jumping_Happy2",
                                         "Trampoline_Jumping_Happy3"};
    static const char* const kTiko[] = {"TK_Trampoline_Jumping_Happy1", "TK_Trampoline_Jumping_Happy2",
                                        "TK_Trampoline_Jumping_Happy3"};
    // Counter is a public field, so a value outside 0 to 2 is taken as 0 instead of reading past
    // the arrays. Both characters share it: after the third voice (i = 2) it becomes (2 + 1) % 3 =
    // 0.
    const int i = Counter >= 0 && Counter < 3 ? Counter : 0;
    Say(kZumpo[i], kTiko[i]);
    Counter = (i + 1) % 3;
}

void TrampolineActivity::TrampolineEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name() != "Play_Audio")
        return;
    AudioControlNewCC::Play(TrampolineCounter == 0 ? "Trampoline_Jumping1" : "Trampoline_Jumping2");
    TrampolineCounter = TrampolineCounter == 0 ? 1 : 0;
}

// Restarts the happy voices from the first one, but leaves TrampolineCounter alone, so the two
// bounce sounds go on alternating from where they were.
void TrampolineActivity::ResetActivity() {
    AnimCounter = 0;
    Counter = 0;
    PlayTrampoline("Zu_Trampoline_Idle");
}

}  // namespace game::garden
