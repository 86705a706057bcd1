/*
 * Runs one visit to the egg, from `EnterState` to `ExitState`. Entering takes the character over,
 * starts a jingle and tells the egg to sing; each finished animation then starts the next in the
 * completion callback, and the last one goes through `HandBack`. An interrupted animation leaves
 * by a shorter path that also resets the egg. `IsActivityFree` is false for the length of the
 * visit, and both callbacks that can end it do nothing once it is true.
 */
#include "game/garden/GardenEggActivity.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/GardenEggControl.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenEgg";
// A stem to which a digit is added: "1" gives the name ending in "_01". The names here are in
// Zumpo's spelling and must pass through `GetActivityWithPrefix` before they are compared or
// played.
constexpr const char* kHappy = "I_am_so_happy_Jingle/Zu_N_I_am_so_happy_0";
constexpr const char* kHappyLast = "I_am_so_happy_Jingle/Zu_N_I_am_so_happy_05_06";
constexpr const char* kWave = "Wave_Jingle/Zu_N_Wave Wave and say hello";

}  // namespace

void GardenEggActivity::Awake() {
    SetActivityLayer(gameObject());
    IsActivityFree = true;
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        thisSortingOrder = canvas->sortingOrder();
}

void GardenEggActivity::Start() {
    TakeScrollParts();
}

void GardenEggActivity::OnDestroy() {
    Unsubscribe();
}

GardenEggControl* GardenEggActivity::Egg() {
    return gameObject().GetComponent<GardenEggControl>();
}

engine::Vector2 GardenEggActivity::GetUIElementSize(const engine::RectTransform* rect) const {
    return GardenStateInfo::GetUIElementSize(rect);
}

void GardenEggActivity::Subscribe(ICharacter& character) {
    handlers_.Subscribe(character, *this);
}

void GardenEggActivity::Unsubscribe() {
    // `_character` is a raw pointer that outlives the visit, so it is passed on only while the
    // reference to its game object still resolves; otherwise the handlers get null.
    handlers_.Unsubscribe(characterObject_.get() ? _character : nullptr, this);
}

void GardenEggActivity::SetCharacterPerformingActivityStatus(bool value) {
    if (_character)
        SetPerformingActivity(_character->characterName(), value);
}

void GardenEggActivity::Play(const std::string& name) {
    engine::AnimationState* state = SkeletonStateOf(_character);
    if (!state)
        return;
    const std::string resolved = GetActivityWithPrefix(_character->characterName(), name);
    // The tracks are cleared before the lookup, so a name the skeleton lacks is logged and leaves
    // nothing playing.
    state->ClearTracks();
    if (!state->FindAnimation(resolved)) {
        engine::Log::Error(kLabel, "the skeleton has no animation", resolved);
        return;
    }
    state->SetAnimation(0, resolved, false);
}

void GardenEggActivity::EnterState(ICharacter& character) {
    _character = &character;
    characterObject_ = character.CharacterTransform() ? &character.CharacterTransform()->gameObject() : nullptr;
    // Must come before the jingle starts: the completion callback ignores animations while this is
    // true, and the egg asks `singing()` to choose its clip set.
    IsActivityFree = false;
    if (engine::Transform* t = character.CharacterTransform())
        t->SetParent(&transform(), true);
    Subscribe(character);
    transform().SetLocalScale({0.92f, 0.92f, 0.92f});
    character.SetCanvasOrder(thisSortingOrder + 1);
    const float width = gameObject().rectTransform() ? gameObject().rectTransform()->rect().width : 0;
    engine::Log::Debug(kLabel, "Size|", width);
    // The character goes to the nearer side of the egg. With a width of 400, x 150 gives -100 and
    // x 260 gives 500. The position is read after the reparenting, so it is relative to the egg.
    if (engine::RectTransform* rect = character.CharRectTransform())
        rect->SetAnchoredPosition(rect->anchoredPosition().x <= width * 0.5f ? engine::Vector2{-100, -125}
                                                                             : engine::Vector2{width + 100, -125});
    std::string jingle = std::string(kHappy) + "1";
    engine::Log::Debug(kLabel, "isEggFirstVariationPlayed|", isEggFirstVariationPlayed);
    // The flag is set when the first happy piece completes and cleared here, so a happy visit is
    // followed by a wave visit. A happy visit broken off during that first piece leaves it false,
    // and the next one starts happy again.
    if (isEggFirstVariationPlayed) {
        jingle = kWave;
        isEggFirstVariationPlayed = false;
    }
    Play(jingle);
    if (GardenEggControl* egg = Egg())
        egg->OnEnterEggFunActivity(GetActivityWithPrefix(character.characterName(), jingle));
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StopContentBackgroundMusic();
    SetCharacterPerformingActivityStatus(true);
}

void GardenEggActivity::ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry) {
    if (!_character || IsActivityFree)
        return;
    const CharacterName who = _character->characterName();
    const std::string& n = entry.animationName();
    engine::Log::Debug(kLabel, "Animation Name|", n, "|", entry.duration());
    // Compares in the character's own spelling: for Tiko, the stem plus "1" is matched as
    // "I_am_so_happy_Jingle/TK_N_I_am_so_happy_01". Names outside the two jingles fall through and
    // change nothing.
    auto is = [&](const std::string& name) { return n == GetActivityWithPrefix(who, name); };
    const std::string happy = kHappy;
    if (is(happy + "1")) {
        isEggFirstVariationPlayed = true;
        Play(happy + "2");
    } else if (is(happy + "2")) {
        Play(happy + "3");
    } else if (is(happy + "3")) {
        Play(happy + "4");
    } else if (is(happy + "4")) {
        Play(kHappyLast);
    } else if (is(kWave) || is(kHappyLast)) {
        HandBack();
    }
}

// Reached only from the completion callback, which has already checked `_character`. `ExitState`
// comes last because it drops the skeleton handlers and marks the egg free, after the character is
// back in Idle.
void GardenEggActivity::HandBack() {
    ICharacter* character = _character;
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StartBackgroundAudioClip();
    SetAltrnateParent(true, character);
    character->UpdateChacterTimeStatus();
    if (engine::AnimationState* state = SkeletonStateOf(character)) {
        state->ClearTracks();
        if (state->FindAnimation("Idle"))
            state->SetAnimation(0, "Idle", false);
    }
    character->SetCurrentStatus(Status::Idle);
    ExitState();
    engine::Log::Debug(kLabel, "isActivityFree|", IsActivityFree);
}

void GardenEggActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // Only Tiko's laugh is voiced here. The clip is not in the egg's event tables, so it is handed
    // to `playClip` directly.
    if (!_character || _character->characterName() != CharacterName::Tiko ||
        event.name() != "V00117/Jingle_F/Hehe_Laugh4")
        return;
    if (GardenEggControl* egg = Egg())
        egg->playClip(egg->TK_Hehe_Laugh4);
}

void GardenEggActivity::ZumpoAnimation_Interrupt_Callback(engine::TrackEntry&) {
    if (!_character || IsActivityFree)
        return;
    SetAltrnateParent(true, _character);
    engine::Log::Debug(kLabel, "Egg activity interupted");
    // Unlike in `HandBack`, the egg has to be told: its own song is still running and would carry
    // on through its completion callbacks.
    if (GardenEggControl* egg = Egg())
        egg->TriggerIntruption();
    ExitState();
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StartBackgroundAudioClip();
}

void GardenEggActivity::ExitState() {
    // `_character` stays set after this, so this flag, not a null pointer, is what says that the
    // visit is over.
    IsActivityFree = true;
    SetCharacterPerformingActivityStatus(false);
    if (_character)
        _character->SetCanvasOrder(thisSortingOrder + 1);
    Unsubscribe();
}

}  // namespace game::garden
