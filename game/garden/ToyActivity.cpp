/*
 * Runs one visit of a character to a toy as the toy's table describes it. EnterState takes the
 * character, listens to its skeleton and plays the first animation; from there each completed
 * animation is looked up in the chain, and the step found plays the next one, starts the jump-off
 * or hands the character back. An interruption ends the visit early through ResetActivity and
 * ExitState. The _character pointer stays set after a visit, so IsActivityFree is what tells the
 * completion and interruption handlers whether a visit is still on.
 */
#include "game/garden/ToyActivity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenToy";

}  // namespace

engine::AnimationState* SkeletonStateOf(ICharacter* character) {
    engine::SkeletonGraphic* skeleton = character ? character->CharcterSkeleton() : nullptr;
    return skeleton && skeleton->valid() ? &skeleton->state() : nullptr;
}

void SkeletonHandlers::Unsubscribe(ICharacter* character, const void* toy) {
    if (!subscribed_)
        return;
    // Cleared before the skeleton is looked up: a character that has already gone must still leave
    // the handlers ready for the next Subscribe, which refuses while the flag is set.
    subscribed_ = false;
    if (engine::AnimationState* state = SkeletonStateOf(character))
        engine::StopListening(*state, toy);
}

void ToyActivity::Awake() {
    // P1: the authored order is the base every later order comes from; the band then takes the canvas (some
    // toys band first and take the band's order as their base).
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (table.bandAtCreation && table.bandBeforeBase)
        SetActivityLayer(gameObject());
    if (canvas)
        thisActivitiesCanvasSortingOrder = canvas->sortingOrder();
    IsActivityFree = true;
    if (table.bandAtCreation && !table.bandBeforeBase)
        SetActivityLayer(gameObject());
}

void ToyActivity::Start() {
    TakeScrollParts();
}

void ToyActivity::OnDestroy() {
    Unsubscribe();
}

void ToyActivity::Subscribe(ICharacter& character) {
    handlers_.Subscribe(character, *this, table.keyedEvents);
}

void ToyActivity::Unsubscribe() {
    // The raw pointer is passed on only while the object taken with it still exists. Otherwise
    // null goes in, and just the subscribed flag is cleared.
    handlers_.Unsubscribe(characterObject_.get() ? _character : nullptr, this);
}

void ToyActivity::SetCharacterPerformingActivityStatus(bool performing) {
    if (_character)
        SetPerformingActivity(_character->characterName(), performing);
}

void ToyActivity::Take(ICharacter& character) {
    _character = &character;
    // Held beside the raw pointer because _character alone cannot show that the character was
    // destroyed. A character without a transform leaves this empty and so counts as gone.
    characterObject_ = character.CharacterTransform() ? &character.CharacterTransform()->gameObject() : nullptr;
    IsActivityFree = false;
}

// The order matters: Take comes first because the status call reads _character, and Subscribe
// comes before Play so that the first completion is heard.
void ToyActivity::EnterState(ICharacter& character) {
    Take(character);
    SetCharacterPerformingActivityStatus(true);
    Subscribe(character);
    if (table.resetCounterAtEntry)
        AnimCounter = 0;
    // With a base order of 10 and the default offset of -1 the character gets 9; an extra of 2
    // would give Tiko 11. Without enterOrderFromBase the base counts as 0 and the same offset
    // gives -1.
    character.SetCanvasOrder((table.enterOrderFromBase ? thisActivitiesCanvasSortingOrder : 0) +
                             table.enterOrderOffset +
                             (character.characterName() == CharacterName::Tiko ? table.enterOrderTikoExtra : 0));
    PlaceCharacter(character);
    OnEntered();
    character.SetCurrentStatus(table.status);
    for (const std::string& key : table.enterSounds)
        AudioControlNewCC::Play(key, character.characterName());
    if (!table.loopSound.empty())
        AudioControlNewCC::Play(table.loopSound, character.characterName());
    // Kept last: when the skeleton lacks the animation, Play runs the following steps within this
    // very call, possibly up to the hand-back, and they need the entry to be complete.
    if (!table.first.empty())
        Play(table.first, table.firstLoops);
}

void ToyActivity::PlaceCharacter(ICharacter& character) {
    engine::Transform* t = character.CharacterTransform();
    if (!t)
        return;
    if (table.placement == ToyTable::Placement::BesideToy) {
        if (engine::RectTransform* rect = character.CharRectTransform(); rect && gameObject().rectTransform())
            rect->SetAnchoredPosition(gameObject().rectTransform()->anchoredPosition() + table.placeAt);
    } else if (table.placement == ToyTable::Placement::AtToy) {
        t->SetPosition(transform().position());
        // The world position is copied whole, then the local z is set to 0 so that the character
        // lies in its parent's plane.
        engine::Vector3 local = t->localPosition();
        t->SetLocalPosition({local.x, local.y, 0});
    } else {
        engine::Transform* parent = table.placeUnder.empty() ? &transform() : transform().Find(table.placeUnder);
        if (!parent) {
            engine::Log::Error(kLabel, gameObject().name(), ": no child", table.placeUnder, "to place the character");
            parent = &transform();
        }
        // The parent changes before the position is set, since an anchored position is measured
        // within the parent.
        t->SetParent(parent, true);
        if (engine::RectTransform* rect = character.CharRectTransform())
            rect->SetAnchoredPosition(table.placeAt);
        engine::Vector3 local = t->localPosition();
        t->SetLocalPosition({local.x, local.y, 0});
    }
    engine::Log::Debug(kLabel, gameObject().name(), "took", t->gameObject().name(), "at", t->localPosition().x,
                       t->localPosition().y);
    // The scale is set outright rather than multiplied, so repeated visits do not add up: 0.96
    // stays 0.96. ScaleOn::None leaves both the character and the toy as they are.
    const float s = table.activityScale;
    if (table.scaleOn == ToyTable::ScaleOn::Character)
        t->SetLocalScale({s, s, s});
    else if (table.scaleOn == ToyTable::ScaleOn::Toy)
        transform().SetLocalScale({s, s, s});
}

engine::Vector2 ToyActivity::CharacterAt() const {
    engine::RectTransform* rect = _character ? _character->CharRectTransform() : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

void ToyActivity::Say(const std::string& zumpo, const std::string& tiko, float delay) const {
    const std::string& key = Who() == CharacterName::Zumpo ? zumpo : tiko;
    if (!key.empty())
        AudioControlNewCC::Play(key, CharacterName::Zumpo, delay);
}

void ToyActivity::ExitState() {
    // _character is left set, because the status call and Unsubscribe below still read it, and
    // HandBack goes on with the same character afterwards.
    IsActivityFree = true;
    SetCharacterPerformingActivityStatus(false);
    Unsubscribe();
}

const ToyStep* ToyActivity::StepFor(const std::string& finished) const {
    const CharacterName who = Who();
    // Chain names are resolved for the present character before comparing, because the finished
    // name comes from the skeleton. Rows may share a name and differ by `when`, so their order
    // decides; with no match the chain simply stops.
    for (const ToyStep& step : table.chain)
        if (GetActivityWithPrefix(who, step.finished) == finished && (!step.when || step.when(*this)))
            return &step;
    return nullptr;
}

void ToyActivity::ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry) {
    if (!_character || IsActivityFree)
        return;
    if (const ToyStep* step = StepFor(entry.animationName()))
        RunStep(*step);
}

void ToyActivity::RunStep(const ToyStep& step) {
    const CharacterName who = _character->characterName();
    const std::string& key = who == CharacterName::Tiko ? step.soundTiko : step.soundZumpo;
    if (!key.empty())
        AudioControlNewCC::Play(key, CharacterName::Zumpo);
    // The guards were tested before this point, so the guard of this step saw the old count and
    // the next lookup sees the new one: starting from 0, the first pass is judged at 0 and the
    // second at 1.
    if (step.countUp)
        ++AnimCounter;
    switch (step.action) {
        case ToyStep::Action::Next:
            Play(step.next);
            break;
        case ToyStep::Action::JumpOff:
            JumpOff(step.next);
            break;
        case ToyStep::Action::HandBack:
            HandBack();
            break;
        case ToyStep::Action::Special:
            break;
    }
    // After a HandBack the toy is already free and unsubscribed here. After a Next whose animation
    // is missing, the steps that follow have already run in full.
    if (step.then)
        step.then(*this);
}

void ToyActivity::Play(const std::string& name, bool loop) {
    ICharacter* character = _character;
    engine::AnimationState* state = SkeletonStateOf(character);
    if (!state)
        return;
    const std::string resolved = GetActivityWithPrefix(character->characterName(), name);
    if (!state->FindAnimation(resolved)) {
        if (std::find(missingLogged_.begin(), missingLogged_.end(), resolved) == missingLogged_.end()) {
            missingLogged_.push_back(resolved);
            engine::Log::Error(kLabel, gameObject().name(), ": the skeleton has no animation", resolved,
                               "; its step is taken as done");
        }
        // Keeps the chain moving without a completion event: in A, B, C with B missing, finishing
        // A calls Play for B, which finds the step for B and starts C in the same call.
        if (const ToyStep* step = StepFor(resolved))
            RunStep(*step);
        return;
    }
    state->ClearTracks();
    state->SetAnimation(0, resolved, loop);
}

void ToyActivity::JumpOff(const std::string& jump) {
    ICharacter* character = _character;
    if (table.jumpOffHitAreas)
        character->SetRayCastStatus(false);
    // The loop started at entry ends here, at the jump, and not at the hand-back.
    AudioControlNewCC::StopAudioloop(character->characterName());
    if (engine::RectTransform* rect = character->CharRectTransform()) {
        const float dx = character->characterName() == CharacterName::Tiko ? table.jumpOffTikoDx : table.jumpOffZumpoDx;
        const engine::RectTransform* own = gameObject().rectTransform();
        // With the toy at y 50, the character at y 30 and jumpOffY -40, the target is -10 with
        // jumpOffKeepY, 10 with jumpOffYFromToy and -40 with neither. A toy without a
        // RectTransform also takes the plain value.
        const float y = table.jumpOffKeepY             ? rect->anchoredPosition().y + table.jumpOffY
                        : table.jumpOffYFromToy && own ? own->anchoredPosition().y + table.jumpOffY
                                                       : table.jumpOffY;
        // The x is relative to where the character is now: Zumpo at 20 lands at -80 by default.
        // The tween runs beside the jump animation, and the chain waits for the animation's
        // completion, not for the tween.
        engine::tween::AnchorPos(*rect, {rect->anchoredPosition().x + dx, y}, table.jumpOffSeconds)
            .SetDelay(table.jumpOffDelay)
            .SetEase(LineareaseType);
    }
    Play(jump);
}

void ToyActivity::HandBack() {
    ICharacter* character = _character;
    // Goes first so that the handlers are off before the tracks are cleared below; otherwise this
    // toy could take its own clean-up for an event of the visit.
    ExitState();
    character->SetCanvasOrder(table.afterOrder + (table.afterOrderFromBase ? thisActivitiesCanvasSortingOrder : 0));
    SetAltrnateParent(true, character);
    character->UpdateChacterTimeStatus();
    OnHandBack();
    if (engine::AnimationState* state = SkeletonStateOf(character)) {
        state->ClearTracks();
        // The name is used without the character prefix that Play resolves. A skeleton without it
        // is left with empty tracks.
        if (state->FindAnimation("Idle"))
            state->SetAnimation(0, "Idle", false);
    }
    character->SetCurrentStatus(Status::Idle);
    // Hit areas return last, when order, parent, animation and status are already those of a free
    // character.
    if (table.handBackHitAreas)
        character->SetRayCastStatus(true);
}

void ToyActivity::OnHandBack() {
    ReSpawnObjects(table.status, prop.get(), 1);
}

void ToyActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    // The loop does not stop at the first match, so several rows with the same event name all play
    // their sounds.
    for (const ToyEventKey& key : table.events)
        if (event.name() == key.event) {
            const std::string& sound = _character->characterName() == CharacterName::Tiko ? key.tiko : key.zumpo;
            AudioControlNewCC::Play(sound, CharacterName::Zumpo);
        }
}

void ToyActivity::ZumpoAnimation_Interrupt_Callback(engine::TrackEntry&) {
    if (!_character || IsActivityFree)
        return;
    // There is no HandBack on this path, so the character's parent, order and status are not set
    // here, and ResetActivity has to bring the prop back itself.
    ResetActivity();
    ExitState();
}

void ToyActivity::ResetActivity() {
    AnimCounter = 0;
    if (_character)
        AudioControlNewCC::StopAudioloop(_character->characterName());
    ReSpawnObjects(table.status, prop.get(), 1);
}

}  // namespace game::garden
