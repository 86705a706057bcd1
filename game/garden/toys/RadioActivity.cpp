/*
 * Runs a single dance beside the radio and trades the garden's music for the dance track
 * meanwhile. EnterState works out the side to stand on, writes it into the table, lets the base
 * class begin and then hides the radio and switches the music. The end of the dance leads to
 * RadioHandBack, which undoes this and frees the character; ResetActivity restores the radio and
 * the music without handing the character back.
 */
#include "game/garden/toys/RadioActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {

ToyTable RadioTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::TableActivity;
    t.activityScale = 0.92f;
    t.enterOrderOffset = 2;
    t.placement = ToyTable::Placement::UnderToy;
    t.keyedEvents = false;
    t.first = "Toy_Garden/1_Zu_Dance_Put_Your_Hands_To_Roll_Over";
    // One step is enough: there is no jump-off, and RadioHandBack does the whole hand-back itself.
    t.chain = {
        {"Toy_Garden/1_Zu_Dance_Put_Your_Hands_To_Roll_Over", A::Special, "", "", "", nullptr,
         [](ToyActivity& toy) { static_cast<RadioActivity&>(toy).RadioHandBack(); }},
    };
    return t;
}

void RadioActivity::Awake() {
    ToyActivity::Awake();
    // EnterState refuses to run without this child, so a ride never starts with Radio unset by
    // this lookup.
    if (engine::Transform* radio = transform().Find("Radio")) {
        Radio = &radio->gameObject();
    } else {
        engine::Log::Error("Garden", gameObject().name(), ": the radio toy has no \"Radio\"; it stays closed");
        usable_ = false;
        IsActivityFree = false;
    }
}

void RadioActivity::EnterState(ICharacter& character) {
    if (!usable_)
        return;
    // At the radio's left or right edge, on the side where the character was dropped.
    const float w = gameObject().rectTransform() ? gameObject().rectTransform()->rect().width : 0;
    engine::Log::Error("Garden", "Size|", w);
    float x = 0;
    if (engine::Transform* t = character.CharacterTransform()) {
        const engine::Transform* parent = t->parent();
        // Hung under the toy just long enough to read its position in the toy's own coordinates,
        // then returned to its old parent. Both moves keep the world position, so nothing shifts
        // on screen.
        t->SetParent(&transform(), true);
        x = character.CharRectTransform() ? character.CharRectTransform()->anchoredPosition().x : 0;
        t->SetParent(const_cast<engine::Transform*>(parent), true);
    }
    // With a width of 300, a drop at x = 120 gives 0 and one at 200 gives 300; the exact middle,
    // 150, counts as left. It must be set before the base call, which places the character.
    table.placeAt = {x <= w * 0.5f ? 0 : w, -65};
    ToyActivity::EnterState(character);
    if (engine::GameObject* radio = Radio.get())
        radio->SetActive(false);
    // The background music stops before the dance track starts, so the two don't overlap.
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StopContentBackgroundMusic();
    AudioControlNewCC::Play("Radio_Dance", character.characterName());
    ToyEffects::OnActivityStart(Status::TableActivity, &gameObject(), false);
}

void RadioActivity::RadioHandBack() {
    // Taken before ExitState, as the later steps still need the character.
    ICharacter* character = _character;
    ExitState();
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StartBackgroundAudioClip();
    if (engine::GameObject* radio = Radio.get())
        radio->SetActive(true);
    ToyEffects::OnActivityEnd();
    // One above the toy's own order, so the character is drawn in front of it.
    character->SetCanvasOrder(thisActivitiesCanvasSortingOrder + 1);
    SetAltrnateParent(true, character);
    character->UpdateChacterTimeStatus();
    Play("Idle");
    character->SetCurrentStatus(Status::Idle);
}

void RadioActivity::ResetActivity() {
    engine::Log::Error("Garden", "ReSetRadioActivity");
    // A reset can come in mid-dance, so the background music is started again here as well as in
    // RadioHandBack.
    if (AudioControlNewCC* bank = AudioControlNewCC::Instance.get())
        bank->StartBackgroundAudioClip();
    if (_character)
        AudioControlNewCC::StopAudioloop(_character->characterName());
    if (engine::GameObject* radio = Radio.get())
        radio->SetActive(true);
    ToyEffects::SetInActiveParticle("Radio");
}

}  // namespace game::garden
