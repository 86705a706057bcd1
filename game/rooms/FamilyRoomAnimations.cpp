/*
 * Runs the family room: the members' idle cycle, the spoken introduction on entering, the timed
 * turns in which a member speaks, and the answers to taps. The entry event starts the introduction
 * coroutine, which hands over to the idle-turn coroutine when it ends. Leaving, or a tap on a
 * character or the photo, first stops both through StopFamilySequnceCoroutine. Ended animations
 * arrive in OnMemberComplete, where the member's state decides what follows. Flags hold taps back
 * during a line, and delayed calls open them again.
 */
#include "game/rooms/FamilyRoomAnimations.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/RoomClips.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"

using game::RoomClips;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "Rooms";

bool InFamilyRoom() {
    return ZumpoRoomAnimations::ZumpoState == PresentRoom::FamilyRoom;
}

}  // namespace

void FamilyRoomAnimations::Awake() {
    CharacterManager::Awake();
    // The first room to wake stays the instance; a later one does not replace it.
    if (!Instance)
        Instance = this;
}

void FamilyRoomAnimations::Start() {
    // The base must run first: it sets the default skeleton and builds the table that the taps and
    // idle turns look up.
    CharacterManager::Start();
    // Fields that are already set are kept; the search by object name only fills the empty ones.
    for (auto [field, name] : {std::pair{&Father, "Father"}, std::pair{&Mother, "Mother"}, std::pair{&Baby, "Baby"},
                               std::pair{&Cat, "Cat"}, std::pair{&Lamp, "Lamp_main"}, std::pair{&Photo, "Photo"}})
        if (!*field)
            *field = FindBelow(name);
    engine::Ref<FamilyRoomAnimations> self = this;
    for (engine::GameObject* member : {Father.get(), Mother.get(), Baby.get()}) {
        engine::SkeletonPlayer* player = member ? member->GetComponent<engine::SkeletonPlayer>() : nullptr;
        if (!player) {
            engine::Log::Error(kLabel, "a family member has no skeleton; it stays still");
            continue;
        }
        engine::Ref<engine::GameObject> ref = member;
        // Subscribed before the first "Idle" below is played. That one does not loop, so its end
        // is what sets the idle cycle going, and each later turn depends on this callback. The
        // room is held through a Ref and tested, so an event that comes after it is gone does
        // nothing.
        player->state().onComplete.Subscribe(
            [self, ref](engine::TrackEntry& entry) {
                if (FamilyRoomAnimations* room = self.get())
                    room->OnMemberComplete(ref.get(), entry.animation().name);
            },
            this);
        PlaySpecificAnimation("Idle", member, false);
    }
}

void FamilyRoomAnimations::OnEnable() {
    engine::Ref<FamilyRoomAnimations> self = this;
    ZumpoRoomAnimations::ClickOnFamilyButtonEvent.Subscribe(
        [self](float d) {
            if (FamilyRoomAnimations* room = self.get())
                room->ClickOnFamilButton(d);
        },
        this);
    ZumpoRoomAnimations::CloseButtonPressedEvent.Subscribe(
        [self] {
            if (FamilyRoomAnimations* room = self.get())
                room->CloseButtonPressed();
        },
        this);
}

void FamilyRoomAnimations::OnDisable() {
    // Removes by the owner given in OnEnable, so enabling the room again does not leave two
    // subscriptions that would each answer one event.
    ZumpoRoomAnimations::ClickOnFamilyButtonEvent.UnsubscribeOwner(this);
    ZumpoRoomAnimations::CloseButtonPressedEvent.UnsubscribeOwner(this);
}

// Gives a pointer to the field itself so that callers can change the state, or null for an object
// that is not one of the three members. The test on `member` keeps a null argument from matching a
// field that was never filled.
CharcterState* FamilyRoomAnimations::StateOf(engine::GameObject* member) {
    if (member && member == Father.get())
        return &FatherCharacterState;
    if (member && member == Mother.get())
        return &MotherCharacterState;
    if (member && member == Baby.get())
        return &BabyCharacterState;
    return nullptr;
}

int* FamilyRoomAnimations::CounterOf(engine::GameObject* member) {
    if (member && member == Father.get())
        return &FatherIdleCounter;
    if (member && member == Mother.get())
        return &MotherIdleCounter;
    if (member && member == Baby.get())
        return &BabyIdleCounter;
    return nullptr;
}

engine::GameObject* FamilyRoomAnimations::NextIdleMember() {
    engine::GameObject* members[] = {Baby.get(), Father.get(), Mother.get()};
    // Despite its name the index is not random: it steps through Baby, Father, Mother and round
    // again, as (2 + 1) % 3 is 0. It has to stay within 0 to 2.
    engine::GameObject* member = members[randint];
    randint = (randint + 1) % 3;
    return member;
}

void FamilyRoomAnimations::ClickOnFamilButton(float walkSeconds) {
    // A click while the room is already the present one is ignored, so the introduction does not
    // start over.
    if (ZumpoRoomAnimations::ZumpoState == PresentRoom::FamilyRoom)
        return;
    PlaySpecificAnimation("Room_Game/Cat_N_Idle", Cat.get(), false);
    engine::Ref<FamilyRoomAnimations> self = this;
    // Taps open one second after the walk ends, while the introduction already starts when it
    // ends. With a walk of 2 s the lead speaks from 2 s and the room takes taps from 3 s.
    Invoke("FamilyArrived", walkSeconds + 1.0f, [self] {
        if (FamilyRoomAnimations* room = self.get()) {
            ZumpoRoomCharacterAnimations::ButtonsClickble = true;
            room->ISFamilyRoomItemsClickble = true;
        }
    });
    // An introduction left from an earlier visit is stopped first, so that two never speak over
    // each other.
    StopCoroutine(intro_);
    intro_ = StartCoroutine(PlayFamilyAnimationsInSequence(walkSeconds));
}

void FamilyRoomAnimations::CloseButtonPressed() {
    // The present room must still be this one when the event arrives; otherwise the room takes the
    // closing to be another's and does nothing.
    if (!InFamilyRoom())
        return;
    StopFamilySequnceCoroutine();
    ISFamilyRoomItemsClickble = false;
    CancelInvoke();
}

engine::Routine FamilyRoomAnimations::PlayFamilyAnimationsInSequence(float firstWait) {
    // Set before the first wait, so a stop during the walk also cancels the introduction.
    ISFamilyIntroCoroutineRunning = true;
    co_await engine::WaitForSeconds(firstWait);
    auto leadLine = [this](const char* animation, const char* clip) { return LeadLine(animation, clip); };
    // leadLine starts the animation and clip at once and returns the length, so the wait lasts as
    // long as the line.
    co_await engine::WaitForSeconds(leadLine("Room_Game/Family/Zu_N_Let me introduce you", "FamilyIntro"));
    struct Step {
        engine::GameObject* member;
        const char* memberLine;
        const char* leadLine;
        const char* clip;
    };
    const Step steps[] = {
        {Father.get(), "Room_Game/Dad_N1_This is my dad He is", "Room_Game/Family/Zu_N_This is my dad He is",
         "FatherIntro"},
        {Mother.get(), "Room_Game/Mom_N_Meet my lovely mom", "Room_Game/Family/Zu_N_Meet my lovely mom", "MotherIntro"},
        {Baby.get(), "Room_Game/BG_N1_Here is the baby Always", "Room_Game/Family/Zu_N_Here is the baby Alway",
         "BabyIntro"},
    };
    for (const Step& step : steps) {
        PlaySpecificAnimation(step.memberLine, step.member, false);
        co_await engine::WaitForSeconds(0.5f);
        // From here the end of the member's line is met by the Intro case of OnMemberComplete,
        // which brings back "Idle". In the Idle state StepIdleCycle would not know the line's name
        // and would start nothing.
        if (CharcterState* state = StateOf(step.member))
            *state = CharcterState::Intro;
        co_await engine::WaitForSeconds(leadLine(step.leadLine, step.clip));
    }
    // Cleared before the handover, so that a later stop deals with the idle turns alone.
    ISFamilyIntroCoroutineRunning = false;
    idle_ = StartCoroutine(SetIDleAnimation());
}

engine::Routine FamilyRoomAnimations::SetIDleAnimation() {
    while (true) {
        // The pauses add up: after a 4 s line come 3 s and then another 10 s, so two turns start
        // 17 s apart.
        co_await engine::WaitForSeconds(10.0f);
        engine::GameObject* member = NextIdleMember();
        // This is the shared tap handler of the base, not OnChacterButtonClick, which would stop
        // the very coroutine that runs here. It turns the member's lines just as a tap does.
        ChacterButtonClick(member);
        co_await engine::WaitForSeconds(GetAnimationDuartion(member) + 3.0f);
    }
}

// Callers have to run this before they start a line of their own, as it puts all three members and
// the lead back to idle and resets the members' states, overwriting whatever was begun before.
void FamilyRoomAnimations::StopFamilySequnceCoroutine() {
    if (ISFamilyIntroCoroutineRunning) {
        StopCoroutine(intro_);
        ISFamilyIntroCoroutineRunning = false;
    }
    StopCoroutine(idle_);
    for (engine::GameObject* member : {Father.get(), Mother.get(), Baby.get()}) {
        PlaySpecificAnimation("Idle", member, false);
        if (CharcterState* state = StateOf(member))
            *state = CharcterState::Idle;
    }
    PlaySpecificAnimation("Room_Game/Zu_N_Idle", nullptr, false);
}

void FamilyRoomAnimations::OnMemberComplete(engine::GameObject* member, const std::string& animation) {
    CharcterState* state = StateOf(member);
    int* counter = CounterOf(member);
    // Objects other than the three members have no state or counter, and their ended animations
    // are ignored.
    if (!state || !counter)
        return;
    switch (*state) {
        case CharcterState::Idle:
            StepIdleCycle(member, animation, *counter);
            break;
        case CharcterState::SelfIntro:
        case CharcterState::Intro:
            // A member's own line ends in its idle pose; the idle cycle takes over again.
            PlaySpecificAnimation("Idle", member, false);
            *state = CharcterState::Idle;
            break;
        // Nothing is started, so the member stays still until some other call plays an animation.
        case CharcterState::None:
            break;
    }
}

void FamilyRoomAnimations::OnChacterButtonClick(engine::GameObject* character) {
    if (!character || !_Characterisclickable || !ZumpoRoomCharacterAnimations::ButtonsClickble || !InFamilyRoom())
        return;
    // Must come before SelfIntro is set below, since it resets every member's state to Idle.
    StopFamilySequnceCoroutine();
    _Characterisclickable = false;
    if (CharcterState* state = StateOf(character))
        *state = CharcterState::SelfIntro;
    // For the object named "Zumpo" the length is read from the default skeleton instead of the
    // tapped object.
    engine::GameObject* timed = character->name() == "Zumpo" ? DefaultZumpoSkeleton.get() : character;
    ChacterButtonClick(character);
    engine::Ref<FamilyRoomAnimations> self = this;
    // The length is taken after the tap has started the line. A 2.4 s line blocks taps for 2.4 s,
    // and a length of 0 still blocks them for half a second. The idle turns then begin afresh with
    // their 10 s wait, after any earlier run has been stopped.
    Invoke("ActivateButton", std::max(0.5f, GetAnimationDuartion(timed)), [self] {
        if (FamilyRoomAnimations* room = self.get()) {
            room->_Characterisclickable = true;
            room->StopCoroutine(room->idle_);
            room->idle_ = room->StartCoroutine(room->SetIDleAnimation());
        }
    });
}

bool FamilyRoomAnimations::OnCatButtonClick(engine::GameObject* /*cat*/) {
    if (!ScreenPress::GateOpen() || !InFamilyRoom())
        return false;
    ScreenPress::CloseGate(1.5f);
    // The bounds passed to Range below are tied to these five entries, so adding a reaction means
    // raising the 5 as well. The cat's idle is queued behind the chosen reaction.
    static const char* const kReactions[] = {"Room_Game/Cat_N_Laugh", "Room_Game/Cat_N_Meaw",
                                             "Room_Game/Cat_N_Meaw_small", "Room_Game/Cat_N_Scared_jump",
                                             "Room_Game/Cat_Meaw_Laugh"};
    PlayAndAddAnimation({kReactions[engine::Random::Range(0, 5)], "Room_Game/Cat_N_Idle"}, Cat.get(), false);
    return true;
}

void FamilyRoomAnimations::OnLampAndWidowButtonClick(engine::GameObject* /*lamp*/) {
    if (!ScreenPress::GateOpen() || !ISFamilyRoomItemsClickble)
        return;
    ScreenPress::CloseGate(1.0f);
    // Flipped before the light is looked up: without a light the sound still plays and the next
    // tap still gives the other sound.
    IsLampon = !IsLampon;
    RoomClips::Play(IsLampon ? "LampSound" : "CurtainCloseSound");
    engine::GameObject* lamp = Lamp.get();
    engine::Transform* light = lamp ? lamp->transform().Find("Lamp_Image/Light") : nullptr;
    if (!light) {
        engine::Log::Warning(kLabel, "the lamp has no light; nothing to switch");
        return;
    }
    light->gameObject().SetActive(IsLampon);
}

void FamilyRoomAnimations::OnObjectClick(engine::GameObject* object) {
    if (!object || !ScreenPress::GateOpen() || !ISFamilyRoomItemsClickble)
        return;
    ScreenPress::CloseGate(1.0f);
    static const std::pair<const char*, const char*> kSounds[] = {
        {"Plant", "PlantSound"}, {"Clock", "ClockSound"}, {"Sofa", "ToyChairsound"}, {"Gift", "giftboxes"}};
    // Names must match exactly. An object that is not listed plays no clip here but is still
    // passed on to StepToy.
    for (auto [name, clip] : kSounds)
        if (object->name() == name)
            RoomClips::Play(clip);
    ZumpoRoomAnimations::StepToy(*object);
}

float FamilyRoomAnimations::LineHold(const std::string& clip, float fallback) {
    // A 3.5 s clip holds for 5.5 s; a length of 0 gives the fallback unchanged.
    const float length = RoomClips::Length(clip);
    return length > 0 ? length + 2.0f : fallback;
}

void FamilyRoomAnimations::OnClickonPhotoFrame(engine::GameObject* /*photo*/) {
    if (!_Characterisclickable || !ZumpoRoomCharacterAnimations::ButtonsClickble || !InFamilyRoom())
        return;
    StopFamilySequnceCoroutine();
    _Characterisclickable = false;
    // Started before the hold is worked out, because the fallback reads the length of what the
    // lead is playing at that moment, with 2 s as the least.
    PlaySpecificAnimation("Room_Game/Family/Zu_N_Let me introduce you", nullptr, false);
    RoomClips::Play("FamilyonVacationSound");
    // A missing clip would hold the room for no time at all: hold it for the lead's line instead.
    const float hold = LineHold("FamilyonVacationSound", std::max(2.0f, GetAnimationDuartion(nullptr)));
    engine::Ref<FamilyRoomAnimations> self = this;
    Invoke("ActivateButton", hold, [self] {
        if (FamilyRoomAnimations* room = self.get())
            room->_Characterisclickable = true;
    });
}
