// On a pooled effect: every time the effect is switched on it waits `Delay` seconds, then hands itself back to the
// effect pool with another `Delay` (or, without `despawn`, destroys itself). A pooled effect thus goes back to the
// pool 2 x `Delay` after it was switched on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DestroyObject : public engine::Component {
  public:
    float Delay = 0;      // seconds of game time
    bool despawn = true;  // false: destroy the object instead

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ReturnLater();

    engine::RoutineId routine_ = 0;
};
