/*
 * Plays the lead's skeleton animations and decides what follows when one completes. Start
 * subscribes to the player's completion signal and plays the first idle; from then on
 * OnAnimationComplete picks the next animation and, after laughs and dances, releases the locks
 * that ZumpoRoomAnimations took. When an idle ends, the next step comes from the room, a counter
 * and two flags, and it may start a coroutine in which he speaks. Touches enter through
 * CallAnimationClip. ButtonsClickble is static and shared with the hub, so a path that clears it
 * has to lead to one that sets it.
 */
#include "game/rooms/ZumpoRoomCharacterAnimations.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonPlayer.h"
#include "game/core/ui/ScreenPress.h"
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/PreferenceKeys.h"
#include "game/rooms/RoomClips.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/ZumpoRoomAnimations.h"

using game::RoomClips;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "Rooms";
constexpr const char* kIdle = "Room_Game/Zu_N_Idle";

// Compares whole names exactly, so a renamed animation drops out of its branch without a message.
bool In(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

}  // namespace

void ZumpoRoomCharacterAnimations::Awake() {
    if (!Instance)
        Instance = this;
    // The flag is static, so a lock left by an earlier lead would otherwise carry over to this
    // one.
    ButtonsClickble = true;
}

void ZumpoRoomCharacterAnimations::Start() {
    engine::SkeletonPlayer* player = Skeleton();
    if (!player) {
        engine::Log::Error(kLabel, "Zumpo has no skeleton on",
                           ZumpoCCSkelton ? ZumpoCCSkelton->name() : std::string("nothing"),
                           "; his animations are skipped");
        return;
    }
    engine::Ref<ZumpoRoomCharacterAnimations> self = this;
    // Subscribed before the first Play, so the first idle's end is heard. The this argument is the
    // owner key by which OnDestroy unsubscribes.
    player->state().onComplete.Subscribe(
        [self](engine::TrackEntry& entry) {
            if (ZumpoRoomCharacterAnimations* lead = self.get())
                lead->OnAnimationComplete(entry.animation().name);
        },
        this);
    Play(kIdle, false);
}

void ZumpoRoomCharacterAnimations::OnDestroy() {
    if (engine::SkeletonPlayer* player = Skeleton())
        player->state().onComplete.UnsubscribeOwner(this);
}

// Looked up anew at each call. Null covers both an unset object and one without a player, and the
// callers test for it.
engine::SkeletonPlayer* ZumpoRoomCharacterAnimations::Skeleton() const {
    engine::GameObject* object = ZumpoCCSkelton.get();
    return object ? object->GetComponent<engine::SkeletonPlayer>() : nullptr;
}

bool ZumpoRoomCharacterAnimations::Play(const std::string& animation, bool loop) {
    engine::SkeletonPlayer* player = Skeleton();
    if (!player || !player->state().FindAnimation(animation)) {
        engine::Log::Warning(kLabel, "Zumpo has no animation", animation, "; skipped");
        return false;
    }
    // A single play empties the tracks first, so nothing queued earlier follows it. A looped one
    // just replaces track 0.
    if (!loop)
        player->state().ClearTracks();
    player->state().SetAnimation(0, animation, loop);
    return true;
}

// Sets both blockers outright, so (true, false) also takes the big one away and (false, false)
// lifts both.
void ZumpoRoomCharacterAnimations::SetBlockers(bool block, bool big) {
    if (engine::GameObject* b = BlockImage.get())
        b->SetActive(block);
    if (engine::GameObject* b = BigBlockImage.get())
        b->SetActive(big);
}

void ZumpoRoomCharacterAnimations::OnAnimationComplete(const std::string& animation) {
    const std::string key = game::rooms::CompletionKey(animation);
    if (In(key, {"Blowing_Whistle", "Music_Game/Zu_Flute", "Music_Game/Zu_Front_Bugal", "Music_Game/Zu_Trumpet_R",
                 "Music_Game/Zu_Trumpet_2_R", "Music_Game/Zu_Sexophone_R"})) {
        // The blockers and ButtonsClickble stay as they are: the hub's delayed SetActiveGameObejct
        // releases them when the instrument returns.
        engine::Log::Info(kLabel, "===>Setting Idle|", key);
        Play(kIdle, true);
    } else if (key == "N2/Zu_Laugh_03_Tummy_Hand") {
        // First half of a two-part laugh. The hub stays locked and any flip stays on until the
        // second half completes in the next branch.
        Play("N2/Zu_Laugh_03_Tummy_Hand_R", false);
    } else if (In(key, {"N2/Zu_N_ROLF", "N2/Zu_N_Left_Point_Laugh", "N2/Zu_N_Left_Point_Laugh_2",
                        "N2/Zu_Laugh_03_Tummy_Hand_R"})) {
        // Takes back the flip of a mirrored monkey laugh; an unmirrored one passes through the
        // same reset.
        if (engine::GameObject* zumpo = ZumpoCCSkelton.get())
            zumpo->transform().SetLocalScale({1, 1, 1});
        Play(kIdle, false);
        SetBlockers(false, false);
        ButtonsClickble = true;
    } else if (In(key,
                  {"Intro/Dance/Zu_Dance_HipMove", "Intro/Dance/Zu_Dance_Kick", "Intro/Dance/Zu_Dance_Legs_Up_Penguin",
                   "Intro/Dance/Zu_Dance_Roll_Over", "Intro/Dance/Zu_Jump_Dance"})) {
        engine::Log::Info(kLabel, "===>Setting Idle|", key);
        if (engine::GameObject* radio = Radio.get())
            radio->SetActive(false);
        Play(kIdle, true);
        SetBlockers(false, false);
        ButtonsClickble = true;
    } else if (key == "Zu_Juggling") {
        // ButtonsClickble stays down here, since the hub's 3.5-second call raises it when the
        // balls come back.
        if (engine::GameObject* radio = Radio.get())
            radio->SetActive(false);
        Play(kIdle, true);
        SetBlockers(false, false);
    } else if (In(key, {"Room_Game/Dance/Dance_HipMove_R", "Room_Game/Dance/Dance_Legs_Up_Penguin_R",
                        "Room_Game/Dance/Jump_Dance_R", "N2/Zu_N_Tease_01_R"})) {
        // Ends the friends' dance: with the flag down, HubFree and touches can accept input again.
        FreindsRoomAnimations::FriendsIDleCoroutineRunning = false;
    } else if (In(key, {"Room_Game/Family/Zu_N_Let me introduce you", "Room_Game/Family/Zu_N_Meet my lovely mom",
                        "Room_Game/Family/Zu_N_This is my dad He is", "Room_Game/Family/Zu_N_Here is the baby Alway",
                        "Room_Game/Friends/Zu_N_They are my best friends, just_L",
                        "Room_Game/Friends/Zu_N_Yes I am Zumpo Z U M P O",
                        "Room_Game/N/Zu_N_My name is Zumpo and we are"})) {
        Play(kIdle, false);
    } else if (key == "Zumpo_Room_Touch") {
        engine::Log::Info(kLabel, "Setting idle|", animation);
        Play(kIdle, false);
        // The counter feeds NextIdleStep. This touch starts it over, while the endings below add
        // one.
        ZumpoIdleAnimCounter = 0;
    } else if (key == "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo") {
        Play("Room_Game/Zu_N_Idle_EB", true);
        ++ZumpoIdleAnimCounter;
    } else if (In(key, {"Intro/Zumpo_Room_Touch/Zu_Hi", "Intro/Zumpo_Room_Touch/Zu_Wondering"})) {
        Play(kIdle, true);
        ++ZumpoIdleAnimCounter;
    } else if (key == "Room_Game/Zu_N_Idle_EB") {
        Play(kIdle, false);
        ++ZumpoIdleAnimCounter;
    } else if (key == kIdle) {
        // The idle rules know two cases, so the friends and family rooms both count as Side.
        const game::rooms::LeadRoom room = ZumpoRoomAnimations::ZumpoState == PresentRoom::ZumpoRoom
                                               ? game::rooms::LeadRoom::Zumpo
                                               : game::rooms::LeadRoom::Side;
        const game::rooms::IdleStep step =
            game::rooms::NextIdleStep(room, ZumpoIdleAnimCounter, ButtonsClickble, IsIdealAnimationCompete);
        ZumpoIdleAnimCounter = step.counter;
        if (step.startPrompt) {
            // Set before the coroutine starts, so later calls of NextIdleStep are told the prompt
            // has begun. The return leaves the track to the coroutine.
            IsIdealAnimationCompete = true;
            StartCoroutine(SetIDleAnimation());
            return;
        }
        // An empty animation or clip name means that part of the step changes nothing.
        if (!step.animation.empty())
            Play(step.animation, step.loop);
        if (!step.clip.empty())
            RoomClips::Play(step.clip);
    }
}

engine::Routine ZumpoRoomCharacterAnimations::SetIDleAnimation() {
    ButtonsClickble = false;
    ISzumpoIDleCorutineISRunning = true;
    // The coroutine is started from a completion callback, so this wait moves the first Play to a
    // later frame, outside that callback.
    co_await engine::NextFrame{};
    for (auto [animation, clip] : {std::pair{"Room_Game/Friends/Zu_N_Do you remember my name", "DoyouRemeber"},
                                   std::pair{"Room_Game/Friends/Zu_N_Yes I am Zumpo Z U M P O", "IamZumpo"}}) {
        // Stays 0 when the animation is missing: the sound still starts, but the loop goes on
        // without waiting out a duration. After the second sentence the completion handler returns
        // him to idle.
        float wait = 0;
        if (Play(animation, false))
            if (engine::SkeletonPlayer* player = Skeleton())
                wait = player->CurrentDuration();
        RoomClips::Play(clip);
        co_await engine::WaitForSeconds(wait);
    }
    ISzumpoIDleCorutineISRunning = false;
    ButtonsClickble = true;
}

void ZumpoRoomCharacterAnimations::CallAnimationClip(const std::string& target) {
    // A touch during the friends' dance would replace a dance part and lose the dance's ending.
    if (!ButtonsClickble || FreindsRoomAnimations::FriendsIDleCoroutineRunning)
        return;
    engine::PlayerPrefs::SetInt(game::prefs::kZumpoTouch, 1);
    const game::rooms::TouchReaction reaction =
        game::rooms::ChooseTouchReaction(target, lstPlayedAnim, engine::Random::Range(0, 2) == 1);
    lstPlayedAnim.push_back(reaction.name);
    // Keeps the latest eight names for the next choice: when a ninth goes in, the oldest goes out.
    if (lstPlayedAnim.size() > 8)
        lstPlayedAnim.erase(lstPlayedAnim.begin());
    if (reaction.inputBlock > 0)
        ScreenPress::CloseGate(reaction.inputBlock);
    engine::SkeletonPlayer* player = Skeleton();
    const std::string full = std::string(game::rooms::kTouchGroup) + reaction.name;
    if (!player || !player->state().FindAnimation(full))
        return;
    // Set directly and not through Play, so the tracks are not cleared first. A reaction whose
    // animation is missing has already ended above, without its sound.
    player->state().SetAnimation(0, full, false);
    RoomClips::Play(reaction.clip);
}
