/*
 * Plays a fixed line of bench clips, from sitting through sleep and a sneeze to the jump off and
 * the hand-back. The table holds the sequence, while skeleton events add the voices and the sleep
 * effect. One flag limits that effect to a single start per visit, and entry, hand-back and reset
 * each clear it.
 */
#include "game/garden/toys/BenchActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/AnimationState.h"
#include "game/garden/ToyEffects.h"

namespace game::garden {

ToyTable BenchTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::BenchActivity;
    t.activityScale = 0.88f;
    t.scaleOn = ToyTable::ScaleOn::Toy;
    t.enterOrderOffset = 1;
    t.placement = ToyTable::Placement::UnderToy;
    t.first = "Toy_Garden/Zu_Seat_Idle";
    t.chain = {
        {"Toy_Garden/Zu_Seat_Idle", A::Next, "Toy_Garden/Zu_Seat_Idle_EB"},
        {"Toy_Garden/Zu_Seat_Idle_EB", A::Next, "Toy_Garden/Zu_Seat_Sleep"},
        {"Toy_Garden/Zu_Seat_Sleep", A::Next, "Toy_Garden/Zu_Seat_Sleep_Feather"},
        {"Toy_Garden/Zu_Seat_Sleep_Feather", A::Next, "Toy_Garden/Zu_Seat_Sleep_Feather_Sneez"},
        {"Toy_Garden/Zu_Seat_Sleep_Feather_Sneez", A::Next, "Toy_Garden/Zu_Seat_Wondering"},
        {"Toy_Garden/Zu_Seat_Wondering", A::JumpOff, "Toy_Garden/Happy_Jumping_Half_2", "Zumpo_Jump", "TK_Jump"},
        {"Toy_Garden/Happy_Jumping_Half_2", A::HandBack},
    };
    t.jumpOffY = -90;
    t.jumpOffYFromToy = false;
    t.jumpOffHitAreas = false;
    t.afterOrder = 1;
    t.afterOrderFromBase = true;
    t.handBackHitAreas = false;
    return t;
}

void BenchActivity::EnterState(ICharacter& character) {
    engine::Log::Debug("Garden", "EnterState of benchActivity");
    Zumpo_ZzzParticleDone = false;
    // Seated in the middle of the bench, whatever its width.
    if (const engine::RectTransform* own = gameObject().rectTransform())
        table.placeAt = {own->rect().width * 0.5f, -60};
    // Called last because the base entry works from the table, whose place was just computed: a
    // bench 300 wide gives (150, -60). Without a rect transform the earlier placeAt stays.
    ToyActivity::EnterState(character);
}

void BenchActivity::ExitState() {
    ToyActivity::ExitState();
    engine::Log::Debug("Garden", "Exit State of benchActivity");
}

// Ends the running activity effect as a whole, whereas ResetActivity switches off the sleep effect
// by name.
void BenchActivity::OnHandBack() {
    Zumpo_ZzzParticleDone = false;
    ToyEffects::OnActivityEnd();
    AnimCounter = 0;
}

void BenchActivity::ResetActivity() {
    Zumpo_ZzzParticleDone = false;
    ToyEffects::SetInActiveParticle("Zumpo_Zzz");
    AnimCounter = 0;
}

void BenchActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    engine::Log::Debug("Garden", "banch activity|" + event.name() + "|", Zumpo_ZzzParticleDone);
    if (event.name() == "Zumpo_sneezing") {
        Say("Zumpo_sneezing", "TK_sneezing");
    } else if (event.name() == "Zumpo_Jump") {
        Say("Zumpo_Jump", "TK_Jump");
    } else if (event.name() == "Zumpo_Zzz" && !Zumpo_ZzzParticleDone) {
        // Set before the effect starts, so a repeat of the event in the same visit falls through
        // and starts nothing.
        Zumpo_ZzzParticleDone = true;
        // A character without a transform still starts the effect, with a null object.
        engine::GameObject* object =
            _character->CharacterTransform() ? &_character->CharacterTransform()->gameObject() : nullptr;
        ToyEffects::OnActivityStart(_character->CurrentStatus(), object, false);
    }
}

}  // namespace game::garden
