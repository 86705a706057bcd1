/*
 * Sets up the rocking horse through a table of steps and two hooks around the ride. OnEntered
 * hides the horse's picture; OnHandBack shows it again growing from nothing, then moves the rider
 * in front. Both hooks accept an empty prop.
 */
#include "game/garden/HorseActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {

ToyTable HorseTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::HorseActivity;
    t.activityScale = 0.96f;
    t.enterOrderOffset = -1;
    t.first = "Toy_Garden/Sitting On Horse_Idle";
    t.enterSounds = {"horse_Voice"};
    t.loopSound = "horse_Loop";
    // Each row's third entry is the first entry of the next row, and the first row starts with the
    // clip in t.first. A renamed clip has to change in both places to keep the chain linked.
    t.chain = {
        {"Toy_Garden/Sitting On Horse_Idle", A::Next, "Toy_Garden/Sitting On Horse_Idle_EB", "", ""},
        {"Toy_Garden/Sitting On Horse_Idle_EB", A::Next, "Toy_Garden/Sitting On Horse_2", "hurray_horse",
         "TK_hurray_horse"},
        {"Toy_Garden/Sitting On Horse_2", A::Next, "Toy_Garden/Sitting On Horse_3", "", ""},
        {"Toy_Garden/Sitting On Horse_3", A::JumpOff, "Toy_Garden/Happy_Jumping_Half_2", "", ""},
        {"Toy_Garden/Happy_Jumping_Half_2", A::HandBack, "", "", ""},
    };
    t.jumpOffY = -40;
    t.afterOrder = 19;
    t.afterRespawnOffset = 2;
    t.events = {{"Hi i am Zumpo", "Hi_i_am_Zumpo", "TK_Hi i am Tiko"},
                {"Hehehehehe _Balloon_pop", "Hehehehehe_Balloon_pop", "TK_Hehehehehe _Balloon_pop"}};
    return t;
}

void HorseActivity::OnEntered() {
    if (engine::GameObject* horse = prop.get())
        horse->SetActive(false);
}

void HorseActivity::OnHandBack() {
    AudioControlNewCC::Play("Ball_Appear_1");
    engine::GameObject* horse = prop.get();
    if (!horse)
        return;
    horse->transform().SetLocalScale({0, 0, 0});
    horse->SetActive(true);
    ICharacter* rider = _character;
    // The bare rider pointer is not enough, because the character may be destroyed during the 0.3
    // s growth. This Ref is empty in that case, and the callback tests it before touching rider.
    engine::Ref<engine::GameObject> riderObject =
        rider && rider->CharacterTransform() ? &rider->CharacterTransform()->gameObject() : nullptr;
    const int front = thisActivitiesCanvasSortingOrder + table.afterRespawnOffset;
    // The rider steps in front of the horse once it has grown back, unless picked up (or on a toy) since.
    engine::tween::Scale(horse->transform(), 1.0f, 0.3f)
        .SetEase(LineareaseType)
        .OnComplete([riderObject, rider, front] {
            if (riderObject.get() && rider->CurrentStatus() == Status::Idle && !rider->IsCharacterDragging())
                rider->SetCanvasOrder(front);
        });
}

}  // namespace game::garden
