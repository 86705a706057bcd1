// Plays the idle animation of a row of buttons one after another, 1.5 s apart, for as long as it is enabled: each
// listed button that is switched on gets the trigger "Idol" on its animator in turn.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ButtonAnimation_Controller : public engine::Component {
  public:
    static constexpr const char* kIdleTrigger = "Idol";

    std::vector<engine::Ref<engine::GameObject>> lstAnimationGameObject;  // buttons with animators, in play order
    float _delay1 = 1.5f;                                                 // seconds between two idle animations

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Cycle();

    engine::RoutineId cycle_ = 0;
};
