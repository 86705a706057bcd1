/*
 * Runs a character's turn on the piano as a chain of clips, each completion starting the next: a
 * hanging clip, the jump clip twice, then a happy jump. EnterState claims the toy, subscribes to
 * the character's animation events and places it at a marker; each Play_Audio event then sounds a
 * note and may hop the character along the keys by MovementTable. A finished turn and an
 * interrupted one both end in ExitState, which frees the toy and unsubscribes.
 */
#include "game/garden/PianoActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/effects/SpawnPartilcleControl.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenPiano";

AudioControlNewCC* Bank() {
    return AudioControlNewCC::Instance.get();
}

}  // namespace

// The columns are the note number, the change of key and the change of anchored x. From key 1 the
// left rows lead through keys 2, 3, 4, 3, 2 and 1, and their distances add up to 0, so a second
// full pass begins where the first did.
const std::map<std::string, std::vector<PianoActivity::MovementConfig>>& PianoActivity::MovementTable() {
    static const std::map<std::string, std::vector<MovementConfig>> table = {
        {"PianoPosLeft", {{2, 1, 80}, {3, 1, 60}, {4, 1, 50}, {6, -1, -20}, {8, -1, -70}, {9, -1, -100}}},
        {"PianoPosRight", {{2, -1, -115}, {3, 1, 60}, {4, 1, 50}, {6, -1, -60}, {7, -1, -60}, {8, 1, 115}}},
        {"Default", {{2, -1, -100}, {3, 1, 60}, {4, 1, 50}, {6, -1, -60}, {7, -1, -60}, {8, 1, 115}}},
    };
    return table;
}

// PianoPosMiddle has no rows of its own and takes the Default ones, so that entry must stay in the
// table. Null means the note causes no hop, as with note 5.
const PianoActivity::MovementConfig* PianoActivity::RowFor(const std::string& position, int count) {
    auto it = MovementTable().find(position);
    if (it == MovementTable().end())
        it = MovementTable().find("Default");
    for (const MovementConfig& row : it->second)
        if (row.JumpCount == count)
            return &row;
    return nullptr;
}

// With w = 1000, x above 600 gives the right marker, x below 400 the left, and 400 to 600
// inclusive the middle. The number is the key the character starts on.
std::pair<std::string, int> PianoActivity::StartMarker(float x, float w) {
    if (x > w * 0.5f + 100)
        return {"PianoPosRight", 6};
    if (x < w * 0.5f - 100)
        return {"PianoPosLeft", 1};
    return {"PianoPosMiddle", 4};
}

void PianoActivity::Awake() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        thisActivitiesCanvasSortingOrder = canvas->sortingOrder();
    SetActivityLayer(gameObject());
    engine::Log::Debug(kLabel, "Sorting order of piano activity", thisActivitiesCanvasSortingOrder);
    IsActivityFree = true;
}

void PianoActivity::Start() {
    TakeScrollParts();
}

void PianoActivity::OnDestroy() {
    Unsubscribe();
}

engine::Vector2 PianoActivity::GetUIElementSize(const engine::RectTransform* rect) const {
    return GardenStateInfo::GetUIElementSize(rect);
}

void PianoActivity::Subscribe(ICharacter& character) {
    handlers_.Subscribe(character, *this);
}

// _character is a bare pointer, so the Ref to its object is tested first; a destroyed character is
// passed on as null.
void PianoActivity::Unsubscribe() {
    handlers_.Unsubscribe(characterObject_.get() ? _character : nullptr, this);
}

void PianoActivity::Play(const std::string& name) {
    engine::AnimationState* state = SkeletonStateOf(_character);
    if (!state)
        return;
    const std::string resolved = GetActivityWithPrefix(_character->characterName(), name);
    // Tracks are cleared before the lookup, so a missing clip leaves the skeleton with nothing
    // playing.
    state->ClearTracks();
    if (!state->FindAnimation(resolved)) {
        engine::Log::Error(kLabel, "the skeleton has no animation", resolved);
        return;
    }
    state->SetAnimation(0, resolved, false);
}

void PianoActivity::ShowNotes(bool on) {
    if (engine::GameObject* notes = PianoMusicpartilce.get())
        notes->SetActive(on);
}

void PianoActivity::SetCharacterPerformingActivityStatus(bool value) {
    if (!_character)
        return;
    const bool zumpo = _character->characterName() == CharacterName::Zumpo;
    if (zumpo)
        ZumpoDragControl::isZumpoPerformingActivity = value;
    else
        TikoDragControl::isTikoPerformingActivity = value;
    // The other character moves from order 17 to 19 when this one takes or leaves the piano; at
    // any other order it stays put.
    CharacterDragControl* other = zumpo ? static_cast<CharacterDragControl*>(TikoDragControl::Instance.get())
                                        : static_cast<CharacterDragControl*>(ZumpoDragControl::Instance.get());
    if (other && other->CanvasOrder() == 17)
        other->SetCanvasOrder(19);
}

void PianoActivity::EnterState(ICharacter& character) {
    _character = &character;
    characterObject_ = character.CharacterTransform() ? &character.CharacterTransform()->gameObject() : nullptr;
    // Cleared before subscribing, because the event handlers ignore everything while the toy is
    // free.
    IsActivityFree = false;
    Subscribe(character);
    character.SetCanvasOrder(thisActivitiesCanvasSortingOrder);
    PianoActivityFun(gameObject());
    SetCharacterPerformingActivityStatus(true);
}

void PianoActivity::PianoActivityFun(engine::GameObject& piano) {
    FirstJump = true;
    jumpCount = 0;
    engine::Transform* t = _character->CharacterTransform();
    engine::RectTransform* rect = _character->CharRectTransform();
    if (!t || !rect)
        return;
    // Re-parenting comes first: StartMarker compares the anchored x with the piano's width, so it
    // must be measured inside the piano.
    t->SetParent(&piano.transform(), true);
    t->SetLocalScale({_zumpoActivityScale, _zumpoActivityScale, _zumpoActivityScale});
    engine::Log::Error(kLabel, "_Drop object |", piano.name(), "::parert name:",
                       piano.transform().parent() ? piano.transform().parent()->gameObject().name() : std::string());
    const float width = piano.rectTransform() ? piano.rectTransform()->rect().width : 0;
    const auto [markerName, key] = StartMarker(rect->anchoredPosition().x, width);
    engine::Transform* marker = piano.transform().Find(markerName);
    // The marker is kept for the whole turn, since its name later chooses the rows of
    // MovementTable. Without it the character is not moved to a start position and the Default
    // rows apply.
    TempObjpos = marker ? marker->gameObject().rectTransform() : nullptr;
    KeyCount = key;
    if (engine::RectTransform* m = TempObjpos.get())
        rect->SetAnchoredPosition(m->anchoredPosition());
    engine::Log::Debug(kLabel, markerName);
    if (AudioControlNewCC* bank = Bank()) {
        bank->StopContentBackgroundMusic();
        bank->SetSpicificAudio(BgPianoSound1 ? "BgPianoSound1" : "BgPianoSound2", 0, _character->characterName());
    }
    BgPianoSound1 = !BgPianoSound1;
    engine::Transform* notes = piano.transform().Find("Music_note_infinite");
    PianoMusicpartilce = notes ? &notes->gameObject() : nullptr;
    ShowNotes(true);
    Play("Toy_Garden/Zu_Hanging_R");
    _character->SetCurrentStatus(Status::PianoActivity);
}

void PianoActivity::ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry) {
    if (!_character || IsActivityFree)
        return;
    const CharacterName who = _character->characterName();
    const std::string& name = entry.animationName();
    if (name == GetActivityWithPrefix(who, "Toy_Garden/Zu_Hanging_R")) {
        ++AnimCounter;
        Play("Toy_Garden/Zu_Piano_Jump");
    } else if (name == GetActivityWithPrefix(who, "Toy_Garden/Zu_Piano_Jump")) {
        // AnimCounter is 1 after the hanging clip, so the first completed jump clip is played
        // again and makes it 2; the second goes on to the finale. Setting jumpCount back to 0 lets
        // the repeat use the table from its first row.
        if (AnimCounter <= 1) {
            jumpCount = 0;
            ++AnimCounter;
            Play("Toy_Garden/Zu_Piano_Jump");
            return;
        }
        _character->SetRayCastStatus(false);
        Play("Toy_Garden/Happy_Jumping");
        // The move off the piano waits 0.35 s into the happy jump; ResetPianoActivity cancels it
        // by this same name.
        Invoke("SetPianoEndAnimation", 0.35f, [this] { SetPianoEndAnimation(); });
        if (AudioControlNewCC* bank = Bank())
            bank->StartBackgroundAudioClip();
        ShowNotes(false);
        AnimCounter = 0;
        if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
            effects->ReleasePianoParticle();
    } else if (name == "Toy_Garden/Happy_Jumping") {
        ICharacter* character = _character;
        character->SetCanvasOrder(thisActivitiesCanvasSortingOrder + 2);
        character->UpdateChacterTimeStatus();
        // Leaving comes before the skeleton is touched, so that clearing the tracks and starting
        // Idle are not handled as events of this activity.
        ExitState();
        if (engine::AnimationState* state = SkeletonStateOf(character)) {
            state->ClearTracks();
            if (state->FindAnimation("Idle"))
                state->SetAnimation(0, "Idle", false);
        }
        character->SetCurrentStatus(Status::Idle);
        character->SetRayCastStatus(true);
    }
}

void PianoActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character || IsActivityFree || event.name() != "Play_Audio")
        return;
    if (AudioControlNewCC* bank = Bank())
        bank->SetRandomAudioFromList("PianoActivity", 0, _character->characterName());
    // The effect gets the key as it is before CheckforTime changes it, so it belongs to the key
    // the character is on, not the one it hops to.
    if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
        if (engine::Transform* t = _character->CharacterTransform(); t && t->parent())
            effects->Pianopartilce(&t->parent()->gameObject(), KeyCount, true);
    CheckforTime();
}

void PianoActivity::CheckforTime() {
    ++jumpCount;
    const float now = engine::Time::time();
    // A hop lasts as long as the gap before its note: notes at 10.0 s and 10.4 s give 0.4 s. The
    // first note of a turn has no gap to measure and takes 0.5 s.
    if (FirstJump) {
        FirstJump = false;
        oldTime = now;
        DiffTime = 0.5f;
    } else {
        DiffTime = now - oldTime;
        oldTime = now;
    }
    engine::RectTransform* marker = TempObjpos.get();
    HandlePianoMovement(marker ? marker->gameObject().name() : std::string("Default"), jumpCount);
}

void PianoActivity::HandlePianoMovement(const std::string& position, int count) {
    const MovementConfig* row = RowFor(position, count);
    if (!row || !_character)
        return;
    KeyCount += row->KeyCountChange;
    engine::RectTransform* rect = _character->CharRectTransform();
    if (!rect)
        return;
    _pianoJumpTween = engine::tween::AnchorPosX(*rect, rect->anchoredPosition().x + row->PositionChange, DiffTime)
                          .SetEase(engine::Ease::InOutQuart);
}

void PianoActivity::SetPianoEndAnimation() {
    if (!_character)
        return;
    ICharacter* character = _character;
    engine::RectTransform* rect = character->CharRectTransform();
    if (!rect)
        return;
    const float x = rect->anchoredPosition().x + (character->characterName() == CharacterName::Tiko ? 100.0f : -100.0f);
    engine::tween::AnchorPosY(*rect, -240, 0.5f).SetEase(LineareaseType);
    // The toy or the character may be gone when the tween ends, so both are held by Ref and tested
    // before the character goes back under the content.
    engine::Ref<PianoActivity> self = this;
    engine::Ref<engine::GameObject> rider = characterObject_;
    engine::tween::AnchorPos(*rect, {x, -75}, 0.2f).SetEase(LineareaseType).OnComplete([self, rider, character] {
        if (PianoActivity* piano = self.get(); piano && rider.get())
            piano->SetAltrnateParent(true, character);
    });
}

void PianoActivity::ZumpoAnimation_Interrupt_Callback(engine::TrackEntry&) {
    if (!_character || IsActivityFree)
        return;
    ResetPianoActivity();
    ExitState();
}

// Does for a broken-off turn what the finale would have done: the garden music returns, the notes
// and their effect go, and a pending move off the piano is dropped. AnimCounter must return to 0
// because EnterState does not reset it and the next turn counts its clips from there.
void PianoActivity::ResetPianoActivity() {
    if (_pianoJumpTween)
        _pianoJumpTween.Kill();
    _pianoJumpTween = {};
    if (AudioControlNewCC* bank = Bank())
        bank->StartBackgroundAudioClip();
    if (_character)
        AudioControlNewCC::StopAudioloop(_character->characterName());
    ShowNotes(false);
    AnimCounter = 0;
    CancelInvoke("SetPianoEndAnimation");
    if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
        effects->ReleasePianoParticle();
}

// _character stays set, since both calls below still need it; late events are turned away by
// IsActivityFree.
void PianoActivity::ExitState() {
    IsActivityFree = true;
    SetCharacterPerformingActivityStatus(false);
    Unsubscribe();
}

}  // namespace game::garden
