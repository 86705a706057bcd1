// Stops the tweens of a control when the control is switched off or destroyed, so that a press bounce or a
// delayed call never outlives the control it belongs to. The control keeps the values it had at that moment.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DotweenObjectKill : public engine::Component {
  public:
    // The transform whose tweens are stopped.
    engine::Ref<engine::Transform> obj;

    // Adds one to `control` (or reuses the one it has) and aims it at the control.
    static DotweenObjectKill& On(engine::GameObject& control);

    void OnDisable() override { KillTweens(); }
    void OnDestroy() override { KillTweens(); }

  private:
    // Stopped, not completed: nothing jumps to its end value.
    void KillTweens();
};
