/*
 * Moves the lead between his own room and the two side rooms and runs the turns with the objects
 * in his room. A press is tested against shared locks: the timed screen gate, the lead's static
 * ButtonsClickble, the friends' flag and this room's item flags. An action that occupies the lead
 * clears ButtonsClickble, and a later event sets it again, such as a tween's end, a delayed call
 * or the lead's animation-complete handler. A new action that takes the lock needs a matching
 * release. ZumpoState changes at the end of a walk, not at its start.
 */
#include "game/rooms/ZumpoRoomAnimations.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/RoomClips.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"

using game::RoomClips;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "Rooms";

ZumpoRoomCharacterAnimations* Lead() {
    return ZumpoRoomCharacterAnimations::Instance.get();
}

// A null object or one without a button is passed over, so callers can hand in an unset field.
void SetInteractable(engine::GameObject* object, bool on) {
    if (engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr)
        button->SetInteractable(on);
}

engine::RectTransform* Rect(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->rectTransform() : nullptr;
}

}  // namespace

void ZumpoRoomAnimations::Awake() {
    CharacterManager::Awake();
    if (!Instance)
        Instance = this;
    // Both values are static and outlast a hub, so a new one resets them. A friends flag left true
    // would make HubFree refuse presses from the start.
    ZumpoState = PresentRoom::ZumpoRoom;
    FreindsRoomAnimations::FriendsIDleCoroutineRunning = false;
}

void ZumpoRoomAnimations::OnDestroy() {
    // The ZumpoTouch handler reads this static too, so it must not keep naming a side room after
    // the hub is gone.
    ZumpoState = PresentRoom::ZumpoRoom;
}

bool ZumpoRoomAnimations::HubFree() {
    // The gate is closed for a set time, ButtonsClickble stays down until some code raises it, and
    // the friends flag covers their dance. They are independent, so a press has to pass all three.
    return ScreenPress::GateOpen() && ZumpoRoomCharacterAnimations::ButtonsClickble &&
           !FreindsRoomAnimations::FriendsIDleCoroutineRunning;
}

void ZumpoRoomAnimations::OnClickOfFamilyButton(engine::GameObject* control) {
    // A press for the room he is in is dropped before the click sound. A walk straight from the
    // friends room is let through and takes the longer WalkTime.
    if (!HubFree() || ZumpoState == PresentRoom::FamilyRoom)
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(control);
    WalkTo(PresentRoom::FamilyRoom);
}

void ZumpoRoomAnimations::OnClickOfFriendsButton(engine::GameObject* control) {
    if (!HubFree() || ZumpoState == PresentRoom::FriendsRoom)
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(control);
    WalkTo(PresentRoom::FriendsRoom);
}

void ZumpoRoomAnimations::WalkTo(PresentRoom room) {
    const bool family = room == PresentRoom::FamilyRoom;
    // Taken while ZumpoState still names the room he leaves: 3.8 seconds from his own room, 7.1
    // from a side room. The event, the gate and both tweens share this length.
    const float d = WalkTime();
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;
    // Stays false in the side rooms as well, and comes back when the walk home has ended.
    ZumpoRoomItemsClickble = false;
    SetInteractable(BackButton.get(), false);
    const char* side = family ? "Right" : "Left";
    PlayAndAddAnimation({std::string("Common/Happy_Walk/Zu_Idle_To_Happy_Walk_") + side,
                         std::string("Common/Happy_Walk/Zu_Happy_Walk_") + side},
                        nullptr, true);
    RoomClips::Play("HappyWalk");
    if (ZumpoRoomCharacterAnimations* lead = Lead())
        lead->SetBlockers(true, false);
    if (engine::GameObject* panel = BottomPanel.get())
        panel->SetActive(false);
    // The coin toss for Wombo comes before the walk event is raised, so listeners find the status
    // already set.
    if (!family)
        if (FreindsRoomAnimations* friends = FreindsRoomAnimations::Instance.get())
            friends->SetWomboStatus(engine::Random::Range(0, 2) == 1);
    (family ? ClickOnFamilyButtonEvent : ClickOnFriendsButtonEvent).Invoke(d);
    // The extra 0.3 matches the strip's delay, so the gate stays shut until the strip stops: 3.8 +
    // 0.3 = 4.1 seconds from his own room.
    ScreenPress::CloseGate(d + 0.3f);
    // The strip moves opposite to the lead. For the family room he goes to 1500 - 290 = 1210 in
    // the strip while the strip goes to -1500, which leaves him at -290 from the middle. The
    // friends room mirrors this with -1210 and 1500.
    const float centre = family ? kCenterOfFamily : kCenterOfFriends;
    // The tween's callback can run after the hub is gone, so it holds a Ref and asks for the
    // object again instead of capturing this.
    engine::Ref<ZumpoRoomAnimations> self = this;
    if (engine::RectTransform* zumpo = Rect(Zumpo))
        engine::tween::AnchorPos(*zumpo, {centre + (family ? -290.0f : 290.0f), kZumpoY}, d)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, room] {
                ZumpoRoomAnimations* hub = self.get();
                if (!hub)
                    return;
                // The new room counts from arrival on, and the back button works again from the
                // same moment.
                ZumpoState = room;
                SetInteractable(hub->BackButton.get(), true);
                hub->PlaySpecificAnimation("Room_Game/Zu_N_Idle", nullptr, false);
                // The friends room reopens the hub once its panel is up; without one, the walk's end does.
                if (room == PresentRoom::FriendsRoom && !FreindsRoomAnimations::Instance)
                    ZumpoRoomCharacterAnimations::ButtonsClickble = true;
            });
    if (engine::RectTransform* strip = Rect(Strip))
        engine::tween::AnchorPos(*strip, {-centre, 0}, d).SetDelay(0.3f).SetEase(engine::Ease::Linear);
}

void ZumpoRoomAnimations::OnCloseButtonPressed(engine::GameObject* control) {
    // A null control marks a call that did not come from a button: it skips the locks, the sound
    // and the bounce. The three tests are those of HubFree.
    if (control && (!ScreenPress::GateOpen() || !ZumpoRoomCharacterAnimations::ButtonsClickble ||
                    FreindsRoomAnimations::FriendsIDleCoroutineRunning))
        return;
    if (control) {
        ScreenPress::Click();
        ScreenPress::Bounce(control);
    }
    if (ZumpoState == PresentRoom::ZumpoRoom) {
        ScreenPress::Back();
        return;
    }
    WalkBack();
}

void ZumpoRoomAnimations::WalkBack() {
    // Read first, since the state tells which way home lies: left from the family room at 1500,
    // right from the friends room at -1500.
    const bool fromFamily = ZumpoState == PresentRoom::FamilyRoom;
    SetInteractable(BackButton.get(), false);
    // Raised while ZumpoState still names the side room, so a listener can tell which room is
    // being left.
    CloseButtonPressedEvent.Invoke();
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;
    ScreenPress::CloseGate(4.0f);
    const char* side = fromFamily ? "Left" : "Right";
    PlayAndAddAnimation({std::string("Common/Happy_Walk/Zu_Idle_To_Happy_Walk_") + side,
                         std::string("Common/Happy_Walk/Zu_Happy_Walk_") + side},
                        nullptr, true);
    RoomClips::Play("HappyWalk");
    engine::Ref<ZumpoRoomAnimations> self = this;
    // The lead's arrival, after 3.8 seconds, gives back the blockers, the panel and
    // ButtonsClickble. The rest waits for the strip.
    if (engine::RectTransform* zumpo = Rect(Zumpo))
        engine::tween::AnchorPos(*zumpo, {0, kZumpoY}, 3.8f).SetEase(engine::Ease::Linear).OnComplete([self] {
            ZumpoRoomAnimations* hub = self.get();
            if (!hub)
                return;
            if (ZumpoRoomCharacterAnimations* lead = Lead())
                lead->SetBlockers(false, false);
            if (engine::GameObject* panel = hub->BottomPanel.get())
                panel->SetActive(true);
            ZumpoRoomCharacterAnimations::ButtonsClickble = true;
        });
    // Runs when the strip is home, 0.3 + 3.8 = 4.1 seconds after the start. The item flag is
    // raised here, so the room's objects do not react while the strip is still moving.
    auto home = [self] {
        ZumpoRoomAnimations* hub = self.get();
        if (!hub)
            return;
        hub->PlaySpecificAnimation("Room_Game/Zu_N_Idle", nullptr, false);
        ZumpoState = PresentRoom::ZumpoRoom;
        SetInteractable(hub->BackButton.get(), true);
        hub->ZumpoRoomItemsClickble = true;
    };
    // Without a strip to scroll the walk still ends, after the same time.
    if (engine::RectTransform* strip = Rect(Strip))
        engine::tween::AnchorPos(*strip, {0, 0}, 3.8f).SetDelay(0.3f).SetEase(engine::Ease::Linear).OnComplete(home);
    else
        engine::tween::DelayedCall(4.1f, home);
}

void ZumpoRoomAnimations::OnMusicInstruMentCalled(engine::GameObject* instrument) {
    // IsSpawningDone guards ReSpawnObject, which holds one object: a second turn would overwrite
    // it and leave the first object hidden.
    if (!instrument || !HubFree() || !IsSpawningDone || !ZumpoRoomItemsClickble)
        return;
    const game::rooms::Instrument* known = game::rooms::FindInstrument(instrument->name());
    if (!known) {
        // An unknown instrument would stay hidden with the hub locked: leave everything as it is.
        engine::Log::Warning(kLabel, "Check the Iten Compare With Switch case name:", instrument->name());
        return;
    }
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;
    if (ZumpoRoomCharacterAnimations* lead = Lead())
        lead->SetBlockers(true, false);
    ScreenPress::Click();
    ReSpawnObject = instrument;
    instrument->SetActive(false);
    IsSpawningDone = false;
    if (known->animations.size() == 1)
        PlaySpecificAnimation(known->animations.front(), nullptr, false);
    else
        PlayAndAddAnimation(known->animations, nullptr, false);
    if (instrument->name() == "Whistle")
        Invoke("WhistleSound", 0.5f, [] { RoomClips::Play("Blowing_Whistle"); });
    engine::Ref<ZumpoRoomAnimations> self = this;
    // This timer releases the lock, not the animation's end: after the instrument animations it
    // knows, the lead's completion handler just returns him to idle. An entry with a longer
    // animation needs a longer returnsAfter.
    Invoke("SetActiveGameObejct", known->returnsAfter, [self] {
        if (ZumpoRoomAnimations* hub = self.get())
            hub->SetActiveGameObejct();
    });
}

void ZumpoRoomAnimations::OnBallsButtonClick(engine::GameObject* balls) {
    if (!balls || !HubFree() || !IsSpawningDone || !ZumpoRoomItemsClickble)
        return;
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;
    if (ZumpoRoomCharacterAnimations* lead = Lead())
        lead->SetBlockers(true, false);
    ScreenPress::Click();
    ReSpawnObject = balls;
    balls->SetActive(false);
    IsSpawningDone = false;
    // When juggling completes, the lead's handler lifts the blockers but leaves ButtonsClickble to
    // the 3.5-second call below, which also brings the balls back.
    PlaySpecificAnimation("Zu_Juggling", nullptr, false);
    RoomClips::Play("juggleSound");
    engine::Ref<ZumpoRoomAnimations> self = this;
    Invoke("SetActiveGameObejct", 3.5f, [self] {
        if (ZumpoRoomAnimations* hub = self.get())
            hub->SetActiveGameObejct();
    });
}

void ZumpoRoomAnimations::SetActiveGameObejct() {
    engine::GameObject* object = ReSpawnObject.get();
    if (!object)
        return;
    // Undoes what the press set, for instruments and balls alike. The slot is free and the object
    // visible before ButtonsClickble lets the next press in.
    IsSpawningDone = true;
    object->SetActive(true);
    if (ZumpoRoomCharacterAnimations* lead = Lead())
        lead->SetBlockers(false, false);
    ZumpoRoomCharacterAnimations::ButtonsClickble = true;
}

void ZumpoRoomAnimations::OnClickOfDanceButton(engine::GameObject* control) {
    if (!HubFree() || !ZumpoRoomItemsClickble)
        return;
    // These paths also stand in the lead's completion handler, whose dance branch hides the radio,
    // lifts the blockers and reopens the hub. A dance added here has to be added there, and the 5
    // passed to Range has to follow the table's length.
    static const char* const kDances[] = {"Intro/Dance/Zu_Dance_HipMove", "Intro/Dance/Zu_Dance_Kick",
                                          "Intro/Dance/Zu_Dance_Legs_Up_Penguin", "Intro/Dance/Zu_Dance_Roll_Over",
                                          "Intro/Dance/Zu_Jump_Dance"};
    ScreenPress::Click();
    ScreenPress::Bounce(control);
    if (!PlaySpecificAnimation(kDances[engine::Random::Range(0, 5)], nullptr, false))
        return;  // without the dance nothing would reopen the hub
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;
    if (ZumpoRoomCharacterAnimations* lead = Lead()) {
        lead->SetBlockers(true, false);
        if (engine::GameObject* radio = lead->Radio.get())
            radio->SetActive(true);
    }
    RoomClips::Play("DanceSound");
}

void ZumpoRoomAnimations::OnMonkeyTouched(engine::GameObject* /*monkey*/) {
    if (!HubFree() || !ZumpoRoomItemsClickble)
        return;
    // The lock holds through the one-second wait and the laugh after it. The laugh's completion
    // releases it.
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;
    if (ZumpoRoomCharacterAnimations* lead = Lead())
        lead->SetBlockers(false, true);
    RoomClips::Play("MonkeyjumpSound");
    engine::Ref<ZumpoRoomAnimations> self = this;
    Invoke("OnClickOfNewAnimationButton", 1.0f, [self] {
        if (ZumpoRoomAnimations* hub = self.get())
            hub->OnClickOfNewAnimationButton();
    });
}

void ZumpoRoomAnimations::OnClickOfNewAnimationButton() {
    const game::rooms::MonkeyLaugh laugh = game::rooms::MonkeyLaughFor(NewAnimNumber);
    // Stored before playing, so a missing animation does not hold the sequence at the same number.
    NewAnimNumber = laugh.next;
    RoomClips::Play(laugh.clip);
    ZumpoRoomCharacterAnimations* lead = Lead();
    if (!PlaySpecificAnimation(laugh.animation, nullptr, false)) {
        // Its end would reopen the hub; without it, reopen now.
        if (lead)
            lead->SetBlockers(false, false);
        ZumpoRoomCharacterAnimations::ButtonsClickble = true;
        return;
    }
    // A negative x scale flips the lead. The completion handler sets it back to 1 after the N2
    // laughs it lists, so a mirrored laugh has to end in one of those.
    if (laugh.mirrored && lead)
        if (engine::GameObject* zumpo = lead->ZumpoCCSkelton.get())
            zumpo->transform().SetLocalScale({-1, 1, 1});
}

void ZumpoRoomAnimations::OnpotButtonClick(engine::GameObject* pot) {
    // ButtonsClickble is not tested: a pot makes a sound and leaves the lead alone, so it can ring
    // during a dance. The item flag keeps it quiet on walks and in side rooms.
    if (!pot || !ScreenPress::GateOpen() || !ZumpoRoomItemsClickble)
        return;
    ScreenPress::CloseGate(1.0f);
    const int next = game::rooms::NextPotSound(potSoundCounter, static_cast<int>(potSounds.size()));
    if (next < 0)
        return;  // no pot sounds: play none
    potSoundCounter = next;
    RoomClips::Play(potSounds[static_cast<size_t>(next)]);
}

void ZumpoRoomAnimations::OnToyClick(engine::GameObject* toy) {
    if (!toy || !ScreenPress::GateOpen() || !ZumpoRoomItemsClickble)
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    StepToy(*toy);
}

void ZumpoRoomAnimations::StepToy(engine::GameObject& toy) {
    engine::Transform& t = toy.transform();
    const int count = t.childCount();
    if (count == 0)
        return;
    // -1 means no child is shown, so (-1 + 1) % count picks the first. With three children and the
    // last one shown, (2 + 1) % 3 wraps to 0. If several are active the last counts, and the loop
    // below leaves one on.
    int shown = -1;
    for (int i = 0; i < count; ++i)
        if (t.GetChild(i)->gameObject().activeSelf())
            shown = i;
    for (int i = 0; i < count; ++i)
        t.GetChild(i)->gameObject().SetActive(i == (shown + 1) % count);
}
