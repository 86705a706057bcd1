/*
 * Runs the friends room: the lead introduces Tiko, Mirri and Wombo on arrival, after which they
 * idle, dance together and answer taps, as do the toys and the photo. Control comes in through the
 * hub's events, through taps and through skeleton completions. Two coroutines, the introduction
 * and the idle dance, start the lines, and OnFriendComplete carries a friend onward from there
 * according to its state. The flags for a running introduction, a waiting idle and a running dance
 * are shared by these paths and decide what a tap may interrupt. The friends must be found before
 * layout, subscription or animation can reach them.
 */
#include "game/rooms/FreindsRoomAnimations.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/FriendsRoomToys.h"
#include "game/rooms/RoomClips.h"
#include "game/rooms/RoomKeyboard.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"

using game::RoomClips;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "Rooms";
constexpr const char* kLeadIdle = "Room_Game/Zu_N_Idle";

// Reads the hub's shared state, so the answer changes as soon as the hub changes it, whether or
// not the lead has finished walking.
bool InFriendsRoom() {
    return ZumpoRoomAnimations::ZumpoState == PresentRoom::FriendsRoom;
}

engine::RectTransform* Rect(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->rectTransform() : nullptr;
}

// A friend's self-introduction: the one line its table entry holds.
const char* SelfIntroLine(const std::string& name) {
    // OnFriendComplete compares the finished animation with these strings to see that a
    // self-introduction is over. They must match the skeleton's animation names exactly, or the
    // friend stays in SelfIntro and does not go back to Idle from there.
    if (name == "Tiko")
        return "Room_Game/TK_N_Im Tiko Dancing makes";
    if (name == "Mirri")
        return "Room_Game/Mi_Im Miri I love dressing up and";
    if (name == "Wombo")
        return "Room_Game/W1_N_Im Wombo Ready to laugh and";
    return "";
}

// Introduction lines that lead on to another line rather than back to the idle.
const std::map<std::pair<std::string, std::string>, std::string>& IntroFollowUps() {
    // The key is the friend's name with the animation that just ended. For example, when Tiko ends
    // the "wait where did Wombo go" line he goes on to "This is Wombo Hes always", and that line
    // is listed in IntroEndsInIdle, which closes the chain.
    static const std::map<std::pair<std::string, std::string>, std::string> table = {
        {{"Tiko", "Room_Game/TK_N_This is.. wait where did Wombo go"}, "Room_Game/TK_N_This is Wombo Hes always"},
        {{"Mirri", "Room_Game/Mi_This is.. wait where did Wombo go"}, "Room_Game/Mi_This is Wombo Hes always"},
        {{"Wombo", "Room_Game/W1_N_This is.. wait where did Wombo go"}, "Room_Game/W1_N_This is Wombo Hes always"},
    };
    return table;
}

// Names the lines after which a friend's introduction is over. The short "This is Tiko the Rabbit"
// kind is left out on purpose of the flow: it matches neither table, so the friend stays in Intro
// until the coroutine starts the shared "My name is Zumpo" line, which is listed.
bool IntroEndsInIdle(const std::string& name, const std::string& animation) {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"Tiko",
         {"Room_Game/TK_N_This is Wombo Hes always", "Room_Game/TK_N_This is my Friend Tiko She",
          "Room_Game/N/TK_N_My name is Zumpo and we are"}},
        {"Mirri",
         {"Room_Game/Mi_This is Wombo Hes always", "Room_Game/Mi_Heres Miri She always",
          "Room_Game/N/Mi_My name is Zumpo and we are"}},
        {"Wombo", {"Room_Game/W1_N_This is Wombo Hes always", "Room_Game/N/W1_N_My name is Zumpo and we are"}},
    };
    auto it = table.find(name);
    return it != table.end() && std::find(it->second.begin(), it->second.end(), animation) != it->second.end();
}

}  // namespace

// Returns the parts of one dance in playing order: 2 gives the penguin dance with six parts, 3 the
// jump with eight, and any other number the hip move with eight. The lists are static, so the
// reference stays valid while the dance coroutine is suspended between parts.
const std::vector<std::string>& FreindsRoomAnimations::DanceParts(int number) {
    static const std::vector<std::string> hip = {"Room_Game/Dance/Dance_HipMove_P",  "Room_Game/Dance/Dance_HipMove",
                                                 "Room_Game/Dance/Dance_HipMove",    "Room_Game/Dance/Dance_HipMove_EB",
                                                 "Room_Game/Dance/Dance_HipMove",    "Room_Game/Dance/Dance_HipMove",
                                                 "Room_Game/Dance/Dance_HipMove_EB", "Room_Game/Dance/Dance_HipMove_R"};
    static const std::vector<std::string> penguin = {
        "Room_Game/Dance/Dance_Legs_Up_Penguin_P",  "Room_Game/Dance/Dance_Legs_Up_Penguin",
        "Room_Game/Dance/Dance_Legs_Up_Penguin_EB", "Room_Game/Dance/Dance_Legs_Up_Penguin",
        "Room_Game/Dance/Dance_Legs_Up_Penguin_EB", "Room_Game/Dance/Dance_Legs_Up_Penguin_R"};
    static const std::vector<std::string> jump = {"Room_Game/Dance/Jump_Dance_P",  "Room_Game/Dance/Jump_Dance",
                                                  "Room_Game/Dance/Jump_Dance",    "Room_Game/Dance/Jump_Dance_EB",
                                                  "Room_Game/Dance/Jump_Dance",    "Room_Game/Dance/Jump_Dance",
                                                  "Room_Game/Dance/Jump_Dance_EB", "Room_Game/Dance/Jump_Dance_R"};
    return number == 2 ? penguin : number == 3 ? jump : hip;
}

// Gives Wombo's resting x and the scale shared by the friends, the toy chair and the lead. Tall,
// for instance, gives 290 and 0.8, while Normal gives 350 and 0.8. The wide types, and any value
// without a case, fall through to 350 at full size.
FreindsRoomAnimations::Layout FreindsRoomAnimations::LayoutFor(ScreenType type) {
    switch (type) {
        case ScreenType::ExtraTall:
        case ScreenType::Tall:
        case ScreenType::NormalTall:
            return {290, 0.8f};
        case ScreenType::Normal:
            return {350, 0.8f};
        case ScreenType::Wide:
        case ScreenType::ExtraWide:
            break;
    }
    return {350, 1.0f};
}

// Finds the sound for a skeleton event by friend, playing animation and event name, all compared
// exactly. The animation matters because the same event may be voiced in one animation and silent
// in another. With no match the result is empty and the subscriber plays nothing.
std::string FreindsRoomAnimations::EventClip(const std::string& friendName, const std::string& current,
                                             const std::string& event) {
    struct Row {
        const char* who;
        const char* current;
        std::vector<std::pair<const char*, const char*>> events;  // event, clip
    };
    // Event and clip names are mostly equal, but the N2 rows differ: Tiko's event
    // "N2/TK_N_Tease01" during "N2/TK_N_Tease01_Loop" plays the clip "TK_N_Tease01", without the
    // folder prefix. Keep both columns when adding a row.
    static const std::vector<Row> rows = {
        {"Wombo", "W1_Yeahh", {{"Wombo_Yehhh", "Wombo_Yehhh"}}},
        {"Wombo", "Front_Hi", {{"Wombo_Hello", "Wombo_Hello"}}},
        {"Wombo", "Look_Left", {{"Wombo_Blink", "Wombo_Blink"}}},
        {"Wombo",
         "Room_Game/N/W1_N_My name is Zumpo and we are",
         {{"Wombo_Blink", "Wombo_Blink"}, {"Wombo_Whoohhh", "Wombo_Whoohhh"}}},
        {"Wombo", "Room_Game/N/W1_N_This is Wombo the Bear", {{"Wombo_Hello", "Wombo_Hello"}}},
        {"Wombo", "W1_N_Laugh", {{"Wombo_Laugh", "Wombo_Laugh"}}},
        {"Wombo",
         "Room_Game/W1_N_This is Wombo Hes always",
         {{"Wombo_Blink", "Wombo_Blink"}, {"Wombo_Laugh_1", "Wombo_Laugh_1"}}},
        {"Wombo", "Room_Game/W1_N_This is.. wait where did Wombo go", {{"Wombo_Laugh_2", "Wombo_Laugh_2"}}},
        {"Wombo", "N2/W1_Tease_01", {{"N2/W1_Tease_01", "W1_Tease_01"}}},
        {"Wombo", "N2/W1_Tease", {{"N2/W1_Tease", "W1_Tease"}}},
        {"Mirri", "Front_Hi", {{"Hey", "Hey"}}},
        {"Mirri", "Mi_Yeahh", {{"Mirri_Yeahhh", "Mirri_Yeahhh"}}},
        {"Mirri", "Room_Game/N/Mi_This is Mirri the Cat", {{"Hi_Mirri", "Hi_Mirri"}}},
        {"Mirri", "Mi_laugh_Look_Wombo", {{"Mirri_laugh", "Mirri_laugh"}}},
        {"Mirri",
         "Room_Game/Mi_This is.. wait where did Wombo go",
         {{"Mirri_Blink", "Mirri_Blink"}, {"Mirri_Ohh", "Mirri_Ohh"}, {"Mirri_laugh1", "Mirri_laugh1"}}},
        {"Mirri", "Room_Game/Mi_This is Wombo Hes always", {{"Mirri_Blink", "Mirri_Blink"}}},
        {"Mirri", "N2/Mi_Tease01_Loop", {{"N2/Mi_Tease01", "Mi_Tease01"}}},
        {"Tiko",
         "Room_Game/N/TK_N_My name is Zumpo and we are",
         {{"Tiko_Yaaaa", "Tiko_Yaaaa"}, {"Tiko_Blink", "Tiko_Blink"}}},
        {"Tiko", "Room_Game/N/TK_N_This is Tiko the Rabbit", {{"Tiko_Blink", "Tiko_Blink"}, {"Tiko_hi", "Tiko_hi"}}},
        {"Tiko", "TK_N_Laugh_To_Wombo", {{"Tiko_Laugh", "Tiko_Laugh"}}},
        {"Tiko",
         "Room_Game/TK_N_This is.. wait where did Wombo go",
         {{"Tiko_Blink", "Tiko_Blink"}, {"Tiko_Ummmmm", "Tiko_Ummmmm"}, {"Tiko_Ohh_1", "Tiko_Ohh_1"}}},
        {"Tiko", "Room_Game/TK_N_This is Wombo Hes always", {{"Tiko_Laugh_1", "Tiko_Laugh_1"}}},
        {"Tiko",
         "Room_Game/TK_N_This is my Friend Tiko She",
         {{"Tiko_Laugh_1", "Tiko_Laugh_1"}, {"Tiko_Blink", "Tiko_Blink"}}},
        {"Tiko", "N2/TK_N_Tease01_Loop", {{"N2/TK_N_Tease01", "TK_N_Tease01"}}},
        {"Tiko", "N2/TK_N_Expression_02", {{"N2/TK_N_Expression_02", "TK_N_Expression_02"}}},
    };
    for (const Row& row : rows)
        if (friendName == row.who && current == row.current)
            for (auto [name, clip] : row.events)
                if (event == name)
                    return clip;
    return {};
}

void FreindsRoomAnimations::Awake() {
    CharacterManager::Awake();
    // The first room to wake keeps the instance; a later one does not replace it. OnDestroy clears
    // it only when it still points to the room being destroyed.
    if (!Instance)
        Instance = this;
}

void FreindsRoomAnimations::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
    FriendsIDleCoroutineRunning = false;
}

// Fills only the fields that are still empty, so references assigned beforehand win and repeated
// calls do no harm to them. Both OnEnable and Start rely on that.
void FreindsRoomAnimations::FindFriends() {
    for (auto [field, name] :
         {std::pair{&TikoSkeleton, "Tiko"}, std::pair{&MirriSkeleton, "Mirri"}, std::pair{&WomboSkeleton, "Wombo"}})
        if (!*field)
            *field = FindBelow(name);
}

void FreindsRoomAnimations::Start() {
    CharacterManager::Start();
    // The lead gets a table entry of his own only when he exists and has lines. BuildTable has to
    // come after the push, so that the new entry takes part in the table.
    if (!zumpoLines.empty() && DefaultZumpoSkeleton) {
        _Characters.push_back({DefaultZumpoSkeleton, std::make_shared<std::vector<std::string>>(zumpoLines),
                               std::make_shared<std::vector<std::string>>(zumpoClips)});
        BuildTable();
    }
    FindFriends();
    for (const char* name : {"Tiko", "Mirri", "Wombo"})
        if (!characterInfoDictionary.count(name))
            engine::Log::Error(kLabel, "the friends room has no table entry for", name, "; its taps play nothing");
    // Subscribing comes before the first Idle so that the end of that very animation already
    // reaches OnFriendComplete, which is what moves a friend on to its next animation.
    SubscribeSkeletons();
    for (engine::GameObject* member : {TikoSkeleton.get(), MirriSkeleton.get(), WomboSkeleton.get()})
        PlaySpecificAnimation("Idle", member, false);
}

// Connects each friend's skeleton to the room once. A second set of handlers would handle every
// completion twice and so advance the idle and look counters at double speed, which the flag
// prevents. It is set before the loop, so a friend without a skeleton player is logged once and
// not tried again.
void FreindsRoomAnimations::SubscribeSkeletons() {
    if (skeletonsSubscribed_)
        return;
    skeletonsSubscribed_ = true;
    engine::Ref<FreindsRoomAnimations> self = this;
    for (engine::GameObject* member : {TikoSkeleton.get(), MirriSkeleton.get(), WomboSkeleton.get()}) {
        engine::SkeletonPlayer* player = member ? member->GetComponent<engine::SkeletonPlayer>() : nullptr;
        if (!player) {
            engine::Log::Error(kLabel, "a friend has no skeleton; it stays still");
            continue;
        }
        // The handlers keep references and test them on each call, because the room or the friend
        // may be gone by the time an animation ends.
        engine::Ref<engine::GameObject> ref = member;
        player->state().onComplete.Subscribe(
            [self, ref](engine::TrackEntry& entry) {
                if (FreindsRoomAnimations* room = self.get())
                    room->OnFriendComplete(ref.get(), entry.animation().name);
            },
            this);
        player->state().onEvent.Subscribe(
            [self, ref](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
                FreindsRoomAnimations* room = self.get();
                engine::GameObject* who = ref.get();
                if (!room || !who)
                    return;
                // The lookup uses the animation of the entry that raised the event. Tiko_Blink
                // therefore sounds during Tiko's introduction lines in the table but stays silent
                // in an animation that has no row for it.
                const std::string clip = EventClip(who->name(), entry.animation().name, event.name());
                if (!clip.empty())
                    RoomClips::PlayOneShot(clip);
            },
            this);
    }
}

// The subscriptions carry this room as their owner, and OnDisable removes them by that same owner.
// A new subscription here needs its counterpart there, or handlers would pile up each time the
// room is enabled again.
void FreindsRoomAnimations::OnEnable() {
    engine::Ref<FreindsRoomAnimations> self = this;
    ZumpoRoomAnimations::ClickOnFriendsButtonEvent.Subscribe(
        [self](float d) {
            if (FreindsRoomAnimations* room = self.get())
                room->ClickOnFrindsButton(d);
        },
        this);
    ZumpoRoomAnimations::ClickOnFamilyButtonEvent.Subscribe(
        [self](float d) {
            if (FreindsRoomAnimations* room = self.get())
                room->ClickOnFamilyButton(d);
        },
        this);
    ZumpoRoomAnimations::CloseButtonPressedEvent.Subscribe(
        [self] {
            if (FreindsRoomAnimations* room = self.get())
                room->CloseButtonPressed();
        },
        this);
    ResolutionDetector::OnResolutionChangedEvent.Subscribe(
        [self](engine::Vector2) {
            FreindsRoomAnimations* room = self.get();
            ResolutionDetector* detector = ResolutionDetector::Instance.get();
            if (room && detector)
                room->ApplyLayout(detector->screenType);
        },
        this);
    // ApplyLayout scales and places the friends, so they have to be found first. Without a
    // detector the Normal layout is used, which puts Wombo at 350 with a scale of 0.8.
    FindFriends();
    if (ResolutionDetector* detector = ResolutionDetector::Instance.get())
        ApplyLayout(detector->screenType);
    else
        ApplyLayout(ScreenType::Normal);
    // The panel starts lowered; MovePanel raises it to 0 when the lead arrives.
    if (engine::RectTransform* panel = Rect(FrinedsRoomBottompanel))
        panel->SetAnchoredPosition({0, kPanelDownY});
}

void FreindsRoomAnimations::OnDisable() {
    ZumpoRoomAnimations::ClickOnFriendsButtonEvent.UnsubscribeOwner(this);
    ZumpoRoomAnimations::ClickOnFamilyButtonEvent.UnsubscribeOwner(this);
    ZumpoRoomAnimations::CloseButtonPressedEvent.UnsubscribeOwner(this);
    ResolutionDetector::OnResolutionChangedEvent.UnsubscribeOwner(this);
    // A dance cut short by the room going away must not leave the hub's exits locked.
    FriendsIDleCoroutineRunning = false;
    // The waiting and introduction flags are cleared as well, so that after the room is enabled
    // again the checks on them do not take an earlier coroutine for a running one.
    IsIDleCoroutineIsWaiting = false;
    ISFriendIntroCoroutineRunning = false;
}

// Applies a layout at once, on enable and on each resolution change. The new x for Wombo is stored
// even when he is not moved now, so a later walk in ends at the right place.
void FreindsRoomAnimations::ApplyLayout(ScreenType type) {
    const Layout layout = LayoutFor(type);
    WombomovingPosition = layout.womboX;
    const engine::Vector3 scale{layout.scale, layout.scale, 1};
    for (engine::GameObject* object : {TikoSkeleton.get(), MirriSkeleton.get(), WomboSkeleton.get(), ToyChair.get()})
        if (object)
            object->transform().SetLocalScale(scale);
    // The lead is rescaled only while he stands here. A resolution change while he is in another
    // room must not give him this room's size.
    if (InFriendsRoom())
        if (engine::GameObject* lead = DefaultZumpoSkeleton.get())
            lead->transform().SetLocalScale(scale);
    // Wombo is moved only when he is already inside and no introduction runs. Otherwise this would
    // make him appear before his entrance or jump in the middle of it.
    if (!WomboIsOutSideScreen && !ISFriendIntroCoroutineRunning)
        if (engine::RectTransform* wombo = Rect(WomboSkeleton))
            wombo->SetAnchoredPosition({WombomovingPosition, wombo->anchoredPosition().y});
}

// Records whether Wombo is off screen and puts him there at once. A running slide is killed first,
// since its next step would overwrite the position set here. His height is kept.
void FreindsRoomAnimations::SetWomboStatus(bool outside) {
    WomboIsOutSideScreen = outside;
    if (engine::RectTransform* wombo = Rect(WomboSkeleton)) {
        engine::tween::KillTarget(*wombo);
        wombo->SetAnchoredPosition({outside ? kWomboOutsideX : WombomovingPosition, wombo->anchoredPosition().y});
    }
}

// Gives a pointer to the friend's own state field so that callers can change it in place. The lead
// and unknown objects give null, which callers use to pass over them.
CharcterState* FreindsRoomAnimations::StateOf(engine::GameObject* member) {
    if (!member)
        return nullptr;
    if (member == TikoSkeleton.get())
        return &TikoCharacterState;
    if (member == MirriSkeleton.get())
        return &MirriCharacterState;
    if (member == WomboSkeleton.get())
        return &WomboCharacterState;
    return nullptr;
}

int* FreindsRoomAnimations::IdleCounterOf(engine::GameObject* member) {
    // The null test comes first because a friend that was not found has an empty reference too,
    // and a null member would otherwise match it and get its counter.
    if (member && member == TikoSkeleton.get())
        return &TikoIdleCounter;
    if (member && member == MirriSkeleton.get())
        return &MirriIdleCounter;
    if (member && member == WomboSkeleton.get())
        return &WomboIdleCounter;
    return nullptr;
}

int* FreindsRoomAnimations::LookCounterOf(engine::GameObject* member) {
    if (member && member == TikoSkeleton.get())
        return &TikoLookCounter;
    if (member && member == MirriSkeleton.get())
        return &MiiriLookCounter;
    if (member && member == WomboSkeleton.get())
        return &WomboLookCounter;
    return nullptr;
}

void FreindsRoomAnimations::Say(const std::string& clip) {
    RoomClips::Play(clip);
}

// Slides the bottom panel to `y` in one second after `delay`. With `arrive` set, the end of the
// slide is what opens the room: it unlocks the character buttons and the toys and hands the keys
// to this room. Leaving uses the same slide with `arrive` false, so its end unlocks nothing.
void FreindsRoomAnimations::MovePanel(float y, float delay, bool arrive) {
    engine::RectTransform* panel = Rect(FrinedsRoomBottompanel);
    engine::Ref<FreindsRoomAnimations> self = this;
    auto arrived = [self, arrive] {
        FreindsRoomAnimations* room = self.get();
        if (!room || !arrive)
            return;
        ZumpoRoomCharacterAnimations::ButtonsClickble = true;
        room->ISFriendsRoomItemsClickble = true;
        // The keys now move among this room's characters, toys and walk button.
        if (ZumpoRoomAnimations* hub = ZumpoRoomAnimations::Instance.get())
            game::rooms::FocusRoom(hub->gameObject(), {&room->gameObject(), hub->BackButton.get()});
    };
    if (!panel) {
        // Without a panel the room still opens once the walk is over.
        engine::tween::DelayedCall(delay + 1.0f, arrived);
        return;
    }
    // A slide still under way is killed first, otherwise two tweens would pull the panel's height
    // in different directions.
    engine::tween::KillTarget(*panel);
    engine::tween::AnchorPosY(*panel, y, 1.0f).SetDelay(delay).SetEase(engine::Ease::Linear).OnComplete(arrived);
}

// Starts the arrival. The hub's state must still name another room when this runs, or the call
// does nothing. For a walk of 3 s the panel starts at 3.3 s and opens the room at 4.3 s, while the
// introduction begins at 2.5 s, shortly before the walk ends. A walk under half a second gives a
// wait of 0 rather than a negative one.
void FreindsRoomAnimations::ClickOnFrindsButton(float walkSeconds) {
    if (InFriendsRoom())
        return;
    MovePanel(0, walkSeconds + 0.3f, true);
    StopCoroutine(intro_);
    intro_ = StartCoroutine(PlayFriendsAnimationsInSequence(std::max(0.0f, walkSeconds - 0.5f)));
}

// Slides Wombo to his resting x in 0.3 s after `delay`. The introduction asks for the full
// entrance with its animations; a cut introduction asks for the bare slide, so that he does not
// stay outside the room.
void FreindsRoomAnimations::MoveWomboIn(float delay, bool playEntry) {
    engine::RectTransform* wombo = Rect(WomboSkeleton);
    if (!wombo)
        return;
    engine::Ref<FreindsRoomAnimations> self = this;
    engine::tween::KillTarget(*wombo);
    auto tween =
        engine::tween::AnchorPosX(*wombo, WombomovingPosition, 0.3f).SetDelay(delay).SetEase(engine::Ease::Linear);
    if (!playEntry)
        return;
    tween
        .OnStart([self] {
            if (FreindsRoomAnimations* room = self.get()) {
                room->PlaySpecificAnimation("Room_Game/W1_N_Entry_Left", room->WomboSkeleton.get(), false);
                WomboIsOutSideScreen = true;
            }
        })
        .OnComplete([self] {
            // The queue ends in the "wait where did Wombo go" line. Wombo is in Intro by then, so
            // the teasing parts match no table and are ignored, while the end of that last line
            // leads through IntroFollowUps to "This is Wombo Hes always" and then to Idle.
            if (FreindsRoomAnimations* room = self.get())
                room->PlayAndAddAnimation({"N2/W1_Tease_P", "N2/W1_Tease", "N2/W1_Tease", "N2/W1_Tease",
                                           "N2/W1_Tease_R", "Room_Game/W1_N_This is.. wait where did Wombo go"},
                                          room->WomboSkeleton.get(), false);
        });
}

// Plays the whole introduction as one timed sequence, where a null member means the lead and the
// waits mostly follow his lines. Setting a friend to Intro matters as much as playing its line: in
// Idle, the end of the line would be handed to StepIdleCycle instead of the introduction tables.
engine::Routine FreindsRoomAnimations::PlayFriendsAnimationsInSequence(float firstWait) {
    ISFriendIntroCoroutineRunning = true;
    co_await engine::WaitForSeconds(firstWait);
    PlaySpecificAnimation("Common/Happy_Walk/Zu_Happy_Walk_Left_R", nullptr, false);
    co_await engine::WaitForSeconds(GetAnimationDuartion(nullptr));
    RoomClips::StopLoop();
    // A drawVariant that has been set replaces the random draw, which makes the choice of
    // introduction predictable. Otherwise the draw is 0 or 1, as the upper bound is left out.
    const int draw = drawVariant ? drawVariant() : engine::Random::Range(0, 2);
    engine::GameObject* tiko = TikoSkeleton.get();
    engine::GameObject* mirri = MirriSkeleton.get();
    engine::GameObject* wombo = WomboSkeleton.get();
    auto lead = [this](const char* animation, const char* clip) { return LeadLine(animation, clip); };
    if (PlaysVariantA(WomboIsOutSideScreen, draw)) {
        lead("Room_Game/N/Zu_N_This is Tiko the Rabbit", "");
        for (engine::GameObject* member : {tiko, wombo, mirri})
            PlaySpecificAnimation("Idle", member, false);
        // Tiko's Idle was started just above, so this waits for one idle of his before he answers
        // the lead.
        co_await engine::WaitForSeconds(GetAnimationDuartion(tiko));
        PlaySpecificAnimation("Room_Game/N/TK_N_This is Tiko the Rabbit", tiko, false);
        TikoCharacterState = CharcterState::Intro;
        Say("TikotheRabbit");
        co_await engine::WaitForSeconds(GetAnimationDuartion(nullptr));
        PlaySpecificAnimation("Room_Game/N/Mi_This is Mirri the Cat", mirri, false);
        MirriCharacterState = CharcterState::Intro;
        co_await engine::WaitForSeconds(lead("Room_Game/N/Zu_N_This is Mirri the Cat", "MirritheCat"));
        PlaySpecificAnimation("Room_Game/N/W1_N_This is Wombo the Bear", wombo, false);
        WomboCharacterState = CharcterState::Intro;
        co_await engine::WaitForSeconds(lead("Room_Game/N/Zu_N_This is Wombo the Bear", "WombotheBear"));
        // The friends speak the shared line together. Its name is in IntroEndsInIdle for all
        // three, so this is the line that brings them out of Intro.
        PlaySpecificAnimation("Room_Game/N/TK_N_My name is Zumpo and we are", tiko, false);
        PlaySpecificAnimation("Room_Game/N/Mi_My name is Zumpo and we are", mirri, false);
        PlaySpecificAnimation("Room_Game/N/W1_N_My name is Zumpo and we are", wombo, false);
        co_await engine::WaitForSeconds(lead("Room_Game/N/Zu_N_My name is Zumpo and we are", "MyNameisZumpo"));
    } else {
        co_await engine::WaitForSeconds(
            lead("Room_Game/Friends/Zu_N_Lets meet my amazing friends", "FriendsRoomIntro1"));
        PlaySpecificAnimation("Room_Game/Mi_Heres Miri She always", mirri, false);
        MirriCharacterState = CharcterState::Intro;
        co_await engine::WaitForSeconds(lead("Room_Game/Friends/Zu_N_Heres Miri She always", "MirriIntro"));
        PlaySpecificAnimation("Room_Game/TK_N_This is my Friend Tiko She", tiko, false);
        TikoCharacterState = CharcterState::Intro;
        co_await engine::WaitForSeconds(lead("Room_Game/Friends/Zu_N_This is my Friend Tiko She", "TikoIntro"));
        if (WomboIsOutSideScreen) {
            // The lead's line is split so the friends can react inside it. They answer 2 s in, and
            // Wombo starts sliding 1 s after that. The rest of the line is waited out later: a
            // line of 5 s leaves 3 s, and one of 1.5 s leaves 0 because of the clamp.
            const float line = lead("Room_Game/Friends/Zu_N_This is.. wait where did Wombo go", "WomboIntro1");
            co_await engine::WaitForSeconds(2.0f);
            PlaySpecificAnimation("Room_Game/Mi_This is.. wait where did Wombo go", mirri, false);
            PlaySpecificAnimation("Room_Game/TK_N_This is.. wait where did Wombo go", tiko, false);
            MirriCharacterState = TikoCharacterState = CharcterState::Intro;
            MoveWomboIn(1.0f, true);
            WomboCharacterState = CharcterState::Intro;
            co_await engine::WaitForSeconds(std::max(0.0f, line - 2.0f));
            co_await engine::WaitForSeconds(lead("Room_Game/Friends/Zu_N_This is Wombo Hes always", "WomboIntro2"));
        } else {
            PlaySpecificAnimation("Room_Game/W1_N_This is Wombo Hes always", wombo, false);
            WomboCharacterState = CharcterState::Intro;
            co_await engine::WaitForSeconds(lead("Room_Game/Friends/Zu_N_This is Wombo Hes always", "WomboIntro2"));
        }
        co_await engine::WaitForSeconds(
            lead("Room_Game/Friends/Zu_N_They are my best friends, just_L", "TheyareMyBestFriends"));
    }
    // Arms the idle dance. The call comes after 1 s and then starts a wait of its own of 10 s, so
    // an untouched room begins to dance about 11 s from here.
    ScheduleIdleCall(1.0f);
    ISFriendIntroCoroutineRunning = false;
}

// Keeps at most one idle call pending: an earlier one is cancelled by name, so the latest delay
// counts. After a tap on a friend, for example, the 3 s call is replaced by a 1 s call if the
// self-introduction ends first.
void FreindsRoomAnimations::ScheduleIdleCall(float delay) {
    CancelInvoke("CallDleAnimation");
    engine::Ref<FreindsRoomAnimations> self = this;
    Invoke("CallDleAnimation", delay, [self] {
        if (FreindsRoomAnimations* room = self.get())
            room->CallDleAnimation();
    });
}

void FreindsRoomAnimations::CallDleAnimation() {
    // The waiting flag stays set when the coroutine passes from its wait into the dance, so it
    // takes both flags to tell the two apart. A mere wait is dropped and begun afresh below; a
    // dance is left alone.
    if (IsIDleCoroutineIsWaiting && !FriendsIDleCoroutineRunning) {
        IsIDleCoroutineIsWaiting = false;
        StopCoroutine(idle_);
    }
    if (FriendsIDleCoroutineRunning)
        return;  // the dance plays to its end and re-arms the wait itself
    StopCoroutine(idle_);
    idle_ = StartCoroutine(SetIDleAnimation());
}

// Waits 10 s, then lets the lead call for a dance and runs it part by part for him and the
// friends. The running flag is raised only after the wait, so taps can still interrupt the wait
// but not the dance.
engine::Routine FreindsRoomAnimations::SetIDleAnimation() {
    IsIDleCoroutineIsWaiting = true;
    co_await engine::WaitForSeconds(10.0f);
    FriendsIDleCoroutineRunning = true;
    // The number is copied because AnimationNumber moves on to the next dance before the parts are
    // played. The spoken call and the parts must belong to the same dance.
    const int number = AnimationNumber;
    // The comma operators fix the order: the animation starts, the clip is played, and only then
    // is the duration read, which becomes the wait. Read earlier, it would be the length of the
    // animation before.
    co_await engine::WaitForSeconds(
        (PlaySpecificAnimation("Room_Game/Friends/Zu_N_Hey Friends Lets dance", nullptr, false),
         Say(number == 2 ? "LetsDanceTogether" : "HeyLetsDance"), GetAnimationDuartion(nullptr)));
    RoomClips::PlayLoop("DanceLoopSound");
    AnimationNumber = NextDance(number);
    engine::GameObject* dancers[] = {nullptr, TikoSkeleton.get(), MirriSkeleton.get(), WomboSkeleton.get()};
    for (const std::string& part : DanceParts(number)) {
        for (engine::GameObject* dancer : dancers)
            PlaySpecificAnimation(part, dancer, false);
        // The lead's part sets the pace for the group. The next part starts for all dancers when
        // his ends, even if a friend's version has another length.
        co_await engine::WaitForSeconds(GetAnimationDuartion(nullptr));
    }
    RoomClips::StopLoop();
    // The lead's own completion clears the flag when the last part ends; a part he lacks would leave it set.
    FriendsIDleCoroutineRunning = false;
    PlaySpecificAnimation(kLeadIdle, nullptr, false);
    for (engine::GameObject* dancer : {TikoSkeleton.get(), MirriSkeleton.get(), WomboSkeleton.get()})
        PlaySpecificAnimation("Idle", dancer, false);
    // After one idle of the lead the next call is armed. Its 10 s and the coroutine's own 10 s add
    // up, so the next dance comes some 20 s after that idle if nobody taps.
    co_await engine::WaitForSeconds(GetAnimationDuartion(nullptr));
    ScheduleIdleCall(10.0f);
}

void FreindsRoomAnimations::SetAllCharctersIdle() {
    // Both the spoken clip and the loop are silenced before the idles start, so no line goes on
    // sounding over a friend who has stopped saying it.
    RoomClips::Stop();
    RoomClips::StopLoop();
    for (engine::GameObject* member : {WomboSkeleton.get(), MirriSkeleton.get(), TikoSkeleton.get()})
        PlaySpecificAnimation("Idle", member, false);
    TikoCharacterState = MirriCharacterState = CharcterState::Idle;
    PlaySpecificAnimation(kLeadIdle, nullptr, false);
}

// Clears the way for a tap. It drops an idle wait and a running introduction, but does not stop a
// dance, which is why the tap handlers turn back earlier while one runs. It also cancels the
// pending idle call, so a caller that wants the dance to come back must call ScheduleIdleCall
// after this, not before.
void FreindsRoomAnimations::StopIdleAndFrindsCorutine() {
    if (IsIDleCoroutineIsWaiting && !FriendsIDleCoroutineRunning) {
        IsIDleCoroutineIsWaiting = false;
        StopCoroutine(idle_);
    }
    if (ISFriendIntroCoroutineRunning) {
        // If the introduction is cut before Wombo has come in, he slides in without his entrance,
        // as the coroutine that would have fetched him is stopped below.
        if (WomboIsOutSideScreen)
            MoveWomboIn(0, false);
        ISFriendIntroCoroutineRunning = false;
        StopCoroutine(intro_);
    }
    SetAllCharctersIdle();
    ISFriendIntroCoroutineRunning = false;
    CancelInvoke("CallDleAnimation");
}

// Decides what follows when a friend's animation ends, by the friend's state. A completion that
// the state does not expect changes nothing, so animations queued or started elsewhere can pass
// through here.
void FreindsRoomAnimations::OnFriendComplete(engine::GameObject* member, const std::string& animation) {
    CharcterState* state = StateOf(member);
    int* idle = IdleCounterOf(member);
    int* look = LookCounterOf(member);
    if (!state || !idle || !look)
        return;
    const std::string& name = member->name();
    switch (*state) {
        case CharcterState::Idle:
            StepIdleCycle(member, animation, *idle);
            break;
        case CharcterState::SelfIntro:
            if (animation == SelfIntroLine(name)) {
                PlaySpecificAnimation("Idle", member, false);
                *state = CharcterState::Idle;
                // Replaces the call set by the tap, so that the idle wait starts anew once the
                // friend has finished speaking.
                ScheduleIdleCall(1.0f);
            }
            break;
        case CharcterState::Intro: {
            auto next = IntroFollowUps().find({name, animation});
            if (next != IntroFollowUps().end()) {
                PlaySpecificAnimation(next->second, member, false);
            } else if (IntroEndsInIdle(name, animation)) {
                PlaySpecificAnimation("Idle", member, false);
                *state = CharcterState::Idle;
            }
            break;
        }
        case CharcterState::None:
            // Looking right repeats with an EB variant in between. From a counter of 0 the loop
            // plays three times: its first two ends raise the counter to 2, and the third starts
            // the EB variant and resets it. The end of the EB variant counts as well, so from then
            // on two loops come between variants.
            if (animation == "Right_Loop/Right_Loop_P") {
                PlaySpecificAnimation("Right_Loop/Right_Loop", member, false);
            } else if ((animation == "Right_Loop/Right_Loop" || animation == "Right_Loop/Right_Loop_EB") && *look < 2) {
                ++*look;
                PlaySpecificAnimation("Right_Loop/Right_Loop", member, false);
            } else if (animation == "Right_Loop/Right_Loop") {
                PlaySpecificAnimation("Right_Loop/Right_Loop_EB", member, false);
                *look = 0;
            }
            break;
    }
}

void FreindsRoomAnimations::OnChacterButtonClick(engine::GameObject* character) {
    if (!character || !_Characterisclickable || !ZumpoRoomCharacterAnimations::ButtonsClickble || !InFriendsRoom() ||
        FriendsIDleCoroutineRunning)
        return;
    // Must come before the state is set: it puts Tiko and Mirri back to Idle and would wipe out
    // the SelfIntro given to the tapped one. It also cancels the pending idle call that is armed
    // again at the end.
    StopIdleAndFrindsCorutine();
    _Characterisclickable = false;
    if (CharcterState* state = StateOf(character))
        *state = CharcterState::SelfIntro;
    ChacterButtonClick(character);
    // The lead's duration is asked for with null, as elsewhere. It is read after the line was
    // started, so characters stay locked for the length of this line.
    engine::GameObject* timed = character->name() == "Zumpo" ? nullptr : character;
    engine::Ref<FreindsRoomAnimations> self = this;
    Invoke("ActivateButton", GetAnimationDuartion(timed), [self] {
        if (FreindsRoomAnimations* room = self.get())
            room->_Characterisclickable = true;
    });
    ScheduleIdleCall(3.0f);
}

void FreindsRoomAnimations::OnToyClick(engine::GameObject* toy) {
    // A toy is known by its object's name, so renaming one in the scene without its table row
    // leaves it without a reaction and logs a warning.
    const game::rooms::FriendsToy* row = toy ? game::rooms::FindFriendsToy(toy->name()) : nullptr;
    if (!row) {
        engine::Log::Warning(kLabel, "no toy of the friends room is called", toy ? toy->name() : "(none)");
        return;
    }
    if (!ScreenPress::GateOpen() || FriendsIDleCoroutineRunning || !ISFriendsRoomItemsClickble)
        return;
    // The gate is closed for the time given in the toy's row, which holds back further presses on
    // anything that checks the gate.
    ScreenPress::CloseGate(row->gate);
    std::string clip = row->clip;
    if (row->list != game::rooms::FriendsToy::List::None) {
        const std::vector<std::string>& list =
            row->list == game::rooms::FriendsToy::List::Teddy ? TeddySouds : ElephentSounds;
        // The upper bound is left out, so three clips give an index from 0 to 2. The empty test
        // has to come first, as there would be no valid index to draw.
        clip = list.empty() ? std::string() : list[static_cast<size_t>(engine::Random::Range(0, int(list.size())))];
    }
    // During the introduction a toy only moves and sounds, and the lead talks on. Otherwise the
    // idle is restarted, with a delay worked out from the toy's row and the length of its clip.
    if (!ISFriendIntroCoroutineRunning) {
        StopIdleAndFrindsCorutine();
        ScheduleIdleCall(game::rooms::ToyIdleDelay(*row, RoomClips::Length(clip)));
    }
    if (engine::Animator* animator = toy->GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(row->state, 0, 0);
    } else {
        engine::Log::Warning(kLabel, "toy", toy->name(), "has no state machine; it only sounds");
    }
    if (!clip.empty())
        RoomClips::PlayOneShot(clip);
    if (row->disablesItself) {
        // The train's run ends with its button on again.
        if (engine::Button* button = toy->GetComponent<engine::Button>()) {
            // The button comes back after the same time for which the gate was closed, so both
            // open together. The train is held by reference and tested again, as it may be gone by
            // then.
            button->SetInteractable(false);
            engine::Ref<engine::GameObject> ref = toy;
            Invoke("TrainBack", row->gate, [ref] {
                if (engine::GameObject* train = ref.get())
                    if (engine::Button* b = train->GetComponent<engine::Button>())
                        b->SetInteractable(true);
            });
        }
    }
}

void FreindsRoomAnimations::OnClickonPhotoFrame(engine::GameObject* frame) {
    if (!frame || !_Characterisclickable || !ScreenPress::GateOpen() || FriendsIDleCoroutineRunning ||
        !ISFriendsRoomItemsClickble)
        return;
    ScreenPress::CloseGate(1.0f);
    engine::Transform* photo = frame->transform().Find("Photo_Frame/Photo1");
    if (!photo) {
        engine::Log::Warning(kLabel, "the photo frame has no Photo_Frame/Photo1; skipped");
        return;
    }
    // The name of the showing photo is taken before StepToy is called, so the test further down is
    // about the photo the player tapped and not one that may follow it.
    std::string shown;
    for (engine::Transform* child : photo->children())
        if (child->gameObject().activeSelf())
            shown = child->gameObject().name();
    if (engine::Animator* animator = frame->GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play("ChangeSprite", 0, 0);
    }
    ZumpoRoomAnimations::StepToy(photo->gameObject());
    if (ISFriendIntroCoroutineRunning)
        return;
    StopIdleAndFrindsCorutine();
    // Only this photo has a line of the lead. Any other just changes and arms the idle again after
    // 2 s.
    if (shown != "Frame 2-1") {
        ScheduleIdleCall(2.0f);
        return;
    }
    _Characterisclickable = false;
    PlaySpecificAnimation("Room_Game/Friends/Zu_N_That was a fun day at the beach", nullptr, false);
    Say("FriendsBeachSound");
    engine::Ref<FreindsRoomAnimations> self = this;
    Invoke("ActivateButton", GetAnimationDuartion(nullptr), [self] {
        if (FreindsRoomAnimations* room = self.get())
            room->_Characterisclickable = true;
    });
    // The idle waits for the longer of the clip and the animation: with a clip of 3 s and an
    // animation of 4 s it is armed after 4 s, so neither is cut off.
    ScheduleIdleCall(std::max(RoomClips::Length("FriendsBeachSound"), GetAnimationDuartion(nullptr)));
}

// Needs only an open gate. It touches neither the idle nor the introduction, so it also answers
// during a dance.
void FreindsRoomAnimations::OnSnowGlobeClick(engine::GameObject* globe) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(1.0f);
    ScreenPress::Click();
    ScreenPress::CommonBounce(globe);
}

void FreindsRoomAnimations::OnShoesButtonClick(engine::GameObject* shoes) {
    if (!shoes || !ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    if (engine::Animator* animator = shoes->GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(_shoesScaleAnimName, 0, 0);
    }
}

void FreindsRoomAnimations::OnThemeObjectClick(engine::GameObject* /*object*/) {
    // The seasonal objects answer only under the Easter theme, and the theme is fixed at Other.
}

// Hands the keys to another room of the hub's strip, looked up by its object name. If the hub, the
// strip or the room is missing, the focus stays where it was. A null in the list means that the
// walk panel is not part of the round.
void FreindsRoomAnimations::FocusHubRoom(const char* room, bool withWalkPanel) {
    ZumpoRoomAnimations* hub = ZumpoRoomAnimations::Instance.get();
    engine::GameObject* strip = hub ? hub->Strip.get() : nullptr;
    engine::Transform* found = strip ? strip->transform().Find(room) : nullptr;
    if (!found)
        return;
    game::rooms::FocusRoom(hub->gameObject(), {&found->gameObject(), withWalkPanel ? hub->BottomPanel.get() : nullptr,
                                               hub->BackButton.get()});
}

// Leaves for the family room. The hub's state must still name this room when the event comes, or
// nothing is done. The toys are locked here and open again only through MovePanel on the next
// arrival.
void FreindsRoomAnimations::ClickOnFamilyButton(float /*walkSeconds*/) {
    if (!InFriendsRoom())
        return;
    FocusHubRoom("FamilyRoom", false);
    MovePanel(kPanelDownY, 0, false);
    ISFriendsRoomItemsClickble = false;
    CancelInvoke("CallDleAnimation");
    RoomClips::Stop();
    StopCoroutine(idle_);
    StopCoroutine(intro_);
    IsIDleCoroutineIsWaiting = false;
    for (engine::GameObject* member : {TikoSkeleton.get(), MirriSkeleton.get(), WomboSkeleton.get()})
        PlaySpecificAnimation("Idle", member, false);
    TikoCharacterState = MirriCharacterState = CharcterState::Idle;
}

// Stopping the clip and lowering the panel happen wherever the lead is. The rest is for leaving
// this room and depends on the hub's state still naming it.
void FreindsRoomAnimations::CloseButtonPressed() {
    RoomClips::Stop();
    MovePanel(kPanelDownY, 0, false);
    if (!InFriendsRoom())
        return;
    FocusHubRoom("ZumpoRoom", true);
    ISFriendsRoomItemsClickble = false;
    StopIdleAndFrindsCorutine();
    // StopIdleAndFrindsCorutine leaves a running dance alone, but on leaving it has to end too, so
    // the idle coroutine is stopped here without any condition.
    StopCoroutine(idle_);
    IsIDleCoroutineIsWaiting = false;
}
