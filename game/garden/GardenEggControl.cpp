/*
 * Drives the egg from its own skeleton: an animation plays once, its completion picks the next,
 * and events inside it trigger the sounds. Two switches guard it, the raycaster for taps and the
 * box collider for drops. A tap closes both until its animation chain ends, while a jingle started
 * by `OnEnterEggFunActivity` closes taps only. `Awake` must find the skeleton before `OnEnable`
 * can listen to it. A repeating check sets the volume by whether the egg is on screen.
 */
#include "game/garden/GardenEggControl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/audio/AudioManager.h"
#include "game/garden/GardenEggActivity.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenEgg";
constexpr const char* kEvent = "Game/Pellamo_Egg/";

// In the order taps play them; `OnPointerDown` wraps its index at 4, so the count there must
// follow this list. The first two are lead-ins, each followed by a loop and a closing "_R"
// animation.
const char* const kTouch[] = {"Garden/Red_Egg_Dance_2_Hand_P", "Garden/Red_Egg_Dizziling_P",
                              "Garden/Red_Egg_Jump_Happy", "Garden/Red_Egg_Funny_Face_With_Hand"};

}  // namespace

void GardenEggControl::Awake() {
    _currentTouchAnimIndex = 0;
    _eggAudioSource = gameObject().GetComponent<engine::AudioSource>();
    _eggBoxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    _eggRayCaster = gameObject().GetComponent<engine::GraphicRaycaster>();
    if (engine::GameObject* spineObject = eggSpineObject.get(); spineObject && !_eggSpine.get())
        _eggSpine = spineObject->GetComponent<engine::SkeletonGraphic>();
    // A tap reads the egg's own hit area, named "Egg"; the skeleton drawn over it takes no hits.
    if (engine::SkeletonGraphic* spine = _eggSpine.get())
        spine->SetRaycastTarget(false);
    const std::string e = kEvent;
    // The keys are full event names. The maps copy the clip pointers, so the clip fields must be
    // filled before `Awake`; a field changed later does not reach the maps, though the clips
    // played directly by field do follow it.
    AudioClipsData = {
        {e + "Funny_Face_With_Hand", Funny_Face_With_Hand},
        {e + "Funny_Face_With_Hand_R", Funny_Face_With_Hand_R},
        {e + "Hi_1_Hand", Hi_1_Hand},
        {e + "Hi_2_Hand", Hi_2_Hand},
        {e + "I_am_so_happy_01", Egg_N_I_am_so_happy_01},
        {e + "I_am_so_happy_02", Egg_N_I_am_so_happy_02},
        {e + "I_am_so_happy_03", Egg_N_I_am_so_happy_03},
        {e + "I_am_so_happy_04", Egg_N_I_am_so_happy_04},
        {e + "I_am_so_happy_05", Egg_N_I_am_so_happy_05},
        {e + "I_am_so_happy_06", Egg_N_I_am_so_happy_06},
        {e + "Wave Wave and say hello", Wave_Wave_and_say_hello},
        {e + "Jump_HappySmiling_05-6", Jump_HappySmiling_05_6},
        {e + "Jump_Happy", Jump_Happy},
    };
    // Looked up instead of the default set, not on top of it: an event with no entry here, such as
    // "Hi_1_Hand", is silent while Tiko sings.
    AudioClipsData_Tiko = {
        {e + "Funny_Face_With_Hand", Funny_Face_With_Hand},
        {e + "Funny_Face_With_Hand_R", Funny_Face_With_Hand_R},
        {e + "I_am_so_happy_01", TK_I_am_so_happy_01},
        {e + "I_am_so_happy_02", TK_I_am_so_happy_02},
        {e + "I_am_so_happy_03", TK_I_am_so_happy_03},
        {e + "I_am_so_happy_04", TK_I_am_so_happy_04},
        {e + "I_am_so_happy_05", TK_I_am_so_happy_05},
        {e + "I_am_so_happy_06", TK_I_am_so_happy_06},
        {e + "Wave Wave and say hello", TK_Wave_Wave_and_say_hello},
    };
}

void GardenEggControl::OnEnable() {
    // `subscribed_` prevents a second set of listeners. If the skeleton is not valid yet it stays
    // false, and the next enabling tries again.
    if (engine::SkeletonGraphic* spine = _eggSpine.get(); spine && spine->valid() && !subscribed_) {
        engine::Listen(spine->state(), *this)
            .OnComplete(&GardenEggControl::EggSpineCompleteCallbacks)
            .OnEvent(&GardenEggControl::EggSpineEventCallbacks);
        subscribed_ = true;
    }
    InvokeRepeating("CheckEggVisibilityAndSetVolume", 1, 1, [this] { CheckEggVisibilityAndSetVolume(); });
}

void GardenEggControl::OnDisable() {
    CancelInvoke("CheckEggVisibilityAndSetVolume");
    if (!subscribed_)
        return;
    // Cleared even when the skeleton is gone, so a later `OnEnable` can subscribe afresh.
    subscribed_ = false;
    if (engine::SkeletonGraphic* spine = _eggSpine.get(); spine && spine->valid())
        engine::StopListening(spine->state(), this);
}

void GardenEggControl::SetTaps(bool on) {
    if (engine::GraphicRaycaster* r = _eggRayCaster.get())
        r->SetEnabled(on);
}

void GardenEggControl::SetDrops(bool on) {
    if (engine::BoxCollider2D* c = _eggBoxCollider.get())
        c->SetEnabled(on);
}

void GardenEggControl::Play(const std::string& name) {
    engine::SkeletonGraphic* spine = _eggSpine.get();
    if (!spine || !spine->valid())
        return;
    // Cleared before the lookup, so an unknown name stops the current animation too and no
    // completion follows to start another.
    spine->state().ClearTracks();
    if (!spine->state().FindAnimation(name)) {
        engine::Log::Error(kLabel, "the egg has no animation", name);
        return;
    }
    spine->state().SetAnimation(0, name, false);
}

std::string GardenEggControl::Playing() const {
    engine::SkeletonGraphic* spine = _eggSpine.get();
    return spine ? spine->AnimationName() : std::string();
}

void GardenEggControl::OnPointerDown(engine::PointerEventData& eventData) {
    engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.get();
    engine::Log::Debug(kLabel, "==>pinter down|", under ? under->name() : std::string("null"));
    if (!under || under->name() != "Egg")
        return;
    // The loops of the dance and dizzy chains are counted from here, so each tap must start at
    // zero.
    _isTouChAnimCounter = 0;
    const std::string animation = kTouch[_currentTouchAnimIndex];
    // Successive taps use entries 0, 1, 2, 3 and then 0 again.
    _currentTouchAnimIndex = (_currentTouchAnimIndex + 1) % 4;
    // With both switches off, no second tap or drop can break into the touch animation; the
    // completion callback turns them on again at the end of the chain.
    SetDrops(false);
    SetTaps(false);
    engine::Log::Debug(kLabel, "Touch Anim Name|", animation);
    Play(animation);
}

// Works as a state machine whose state is the name of the animation just finished. A name without
// a branch starts nothing, so a new animation needs one here to lead back to Idle.
void GardenEggControl::EggSpineCompleteCallbacks(engine::TrackEntry& trackEntry) {
    const std::string& n = trackEntry.animationName();
    auto done = [this] {
        SetDrops(true);
        SetTaps(true);
    };
    if (n == "Garden/Red_Egg_Idle") {
        // Idle plays four times for each "Idle_EB": completions at counts 0, 1 and 2 replay it,
        // and the one at 3 resets the count and switches.
        if (AnimCounter <= 2) {
            ++AnimCounter;
            Play("Garden/Red_Egg_Idle");
        } else {
            AnimCounter = 0;
            Play("Garden/Red_Egg_Idle_EB");
        }
    } else if (n == "Garden/Red_Egg_Idle_EB") {
        Play("Garden/Red_Egg_Idle");
    } else if (n == "Garden/Red_Egg_I_am_so_happy_01") {
        Play("Garden/Red_Egg_I_am_so_happy_02");
    } else if (n == "Garden/Red_Egg_I_am_so_happy_02") {
        Play("Garden/Red_Egg_I_am_so_happy_03");
    } else if (n == "Garden/Red_Egg_I_am_so_happy_03") {
        Play("Garden/Red_Egg_I_am_so_happy_04");
    } else if (n == "Garden/Red_Egg_I_am_so_happy_04") {
        Play("Garden/Red_Egg_I_am_so_happy_05_06");
    } else if (IsSpecialAnimation(n)) {
        // Only taps are restored, because the jingle never turned drops off.
        SetTaps(true);
        Play("Garden/Red_Egg_Idle");
    } else if (n == "Garden/Red_Egg_Dance_2_Hand_P") {
        // The lead-in raises the counter from 0 to 1. The loop then replays at 1 and 2 and closes
        // at 3, so it is seen three times before "_R".
        ++_isTouChAnimCounter;
        Play("Garden/Red_Egg_Dance_2_Hand");
    } else if (n == "Garden/Red_Egg_Dance_2_Hand") {
        if (_isTouChAnimCounter <= 2) {
            ++_isTouChAnimCounter;
            Play("Garden/Red_Egg_Dance_2_Hand");
        } else {
            // Releases the latch set by the dance sound, so that an event in the closing animation
            // can be voiced.
            isEventAlreadyPlaying = false;
            Play("Garden/Red_Egg_Dance_2_Hand_R");
        }
    } else if (n == "Garden/Red_Egg_Dance_2_Hand_R") {
        _isTouChAnimCounter = 0;
        done();
        isEventAlreadyPlaying = false;
        Play("Garden/Red_Egg_Idle");
    } else if (n == "Garden/Red_Egg_Dizziling_P") {
        ++_isTouChAnimCounter;
        Play("Garden/Red_Egg_Dizziling");
    } else if (n == "Garden/Red_Egg_Dizziling") {
        if (_isTouChAnimCounter <= 2) {
            ++_isTouChAnimCounter;
            Play("Garden/Red_Egg_Dizziling");
        } else {
            isEventAlreadyPlaying = false;
            Play("Garden/Red_Egg_Dizziling_R");
        }
    } else if (n == "Garden/Red_Egg_Dizziling_R") {
        _isTouChAnimCounter = 0;
        done();
        Play("Garden/Red_Egg_Idle");
    } else if (n == "Garden/Red_Egg_Funny_Face_With_Hand") {
        Play("Garden/Red_Egg_Funny_Face_With_Hand_R");
    } else if (n == "Garden/Red_Egg_Funny_Face_With_Hand_R") {
        done();
        _isTouChAnimCounter = 0;
        isEventAlreadyPlaying = false;
        Play("Garden/Red_Egg_Idle");
    } else if (n == "Garden/Red_Egg_Jump_Happy") {
        done();
        Play("Garden/Red_Egg_Idle");
    }
}

void GardenEggControl::EggSpineEventCallbacks(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& event) {
    const std::string& name = event.name();
    engine::Log::Debug(kLabel, "Egg Event|", name, "|", trackEntry.animationName());
    // The clip set is the singing character's; nobody singing takes the default set.
    auto* activity = gameObject().GetComponent<GardenEggActivity>();
    // Worked out anew at each event, so the clip set changes as soon as a visit begins or ends,
    // and no pointer from an earlier visit is used.
    _character = activity && activity->singing() ? activity->GetCharacter() : nullptr;
    engine::Log::Debug(kLabel, "isEventAlreadyPlaying|", isEventAlreadyPlaying);
    const std::string e = kEvent;
    // The latch keeps a looping animation from restarting its sound on every pass. While it is
    // set, these names fall through to the tables: the dance and dizzy names are not there and
    // stay silent, but "Jump_Happy" is in the default set and still plays.
    if (!isEventAlreadyPlaying) {
        if (name == e + "Dance_2_Hand_1") {
            isEventAlreadyPlaying = true;
            playClip(engine::Random::Range(0, 2) == 0 ? Dance_2_Hand_1 : Dance_2_Hand_2);
            return;
        }
        if (name == e + "Dizziling") {
            isEventAlreadyPlaying = true;
            playClip(Dizziling);
            return;
        }
        if (name == e + "Jump_Happy") {
            isEventAlreadyPlaying = true;
            playClip(Jump_Happy);
            return;
        }
    }
    const bool tiko = _character && _character->characterName() == CharacterName::Tiko;
    const auto& clips = tiko ? AudioClipsData_Tiko : AudioClipsData;
    if (auto it = clips.find(name); it != clips.end())
        playClip(it->second);
}

void GardenEggControl::OnEnterEggFunActivity(const std::string& zumpoAnimName) {
    Play("Garden/Red_Egg_Idle");
    // The name arrives already in the character's spelling, hence the two forms. Any other name
    // starts the happy song, which the completion callback carries on from 01 to 05_06.
    const bool wave = zumpoAnimName == "Wave_Jingle/Zu_N_Wave Wave and say hello" ||
                      zumpoAnimName == "Wave_Jingle/TK_N_Wave Wave and say hello";
    SetTaps(false);
    Play(wave ? "Garden/Red_Egg_Wave Wave and say hello" : "Garden/Red_Egg_I_am_so_happy_01");
}

// Puts the counters, the latch and both switches back to their starting values, so the next tap
// begins again with the dance. The source is stopped as well, since changing the animation does
// not end a clip already playing.
void GardenEggControl::TriggerIntruption() {
    engine::Log::Debug(kLabel, "Egg animation interupted ");
    if (engine::AudioSource* source = _eggAudioSource.get())
        source->Stop();
    AnimCounter = 0;
    _isTouChAnimCounter = 0;
    _currentTouchAnimIndex = 0;
    isEventAlreadyPlaying = false;
    SetDrops(true);
    SetTaps(true);
    Play("Garden/Red_Egg_Idle");
}

void GardenEggControl::ExitState() {
    // The listeners go first, so the Idle that `TriggerIntruption` starts plays once and is not
    // continued until `OnEnable` subscribes again.
    OnDisable();
    TriggerIntruption();
}

bool GardenEggControl::IsSpecialAnimation(const std::string& name) {
    return name == "Garden/Red_Egg_I_am_so_happy_05_06" || name == "Garden/Red_Egg_Wave Wave and say hello";
}

bool GardenEggControl::IsUIElementVisible(const engine::RectTransform* rect) {
    if (!rect || !rect->gameObject().activeInHierarchy())
        return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // One corner inside is enough. The corners are compared directly with pixel sizes, which needs
    // a canvas whose world units are screen pixels. On a screen 1920 wide, x 1919 counts as inside
    // and 1920 does not.
    for (const engine::Vector3& c : corners)
        if (c.x >= 0 && c.x < w && c.y >= 0 && c.y < h)
            return true;
    return false;
}

void GardenEggControl::CheckEggVisibilityAndSetVolume() {
    engine::AudioSource* source = _eggAudioSource.get();
    engine::SkeletonGraphic* spine = _eggSpine.get();
    if (!source)
        return;
    // Muting instead of stopping lets a running clip keep its place and be heard again when the
    // egg returns. Without a skeleton the egg counts as not visible.
    source->SetVolume(IsUIElementVisible(spine ? spine->gameObject().rectTransform() : nullptr) ? 1.0f : 0.0f);
}

void GardenEggControl::playClip(const Clip& clip) {
    if (!clip)
        return;
    engine::Log::Debug(kLabel, "Clip Name|", clip->name());
    // Logged before the sound switch is checked, so the list also holds clips that were muted;
    // null clips are left out. Without an `AudioManager` the clip plays.
    playedLog.push_back(clip->name());
    AudioManager* audio = AudioManager::Instance.get();
    if (audio && !audio->SoundStatus)
        return;
    if (engine::AudioSource* source = _eggAudioSource.get())
        source->PlayOneShot(clip);
}

}  // namespace game::garden
