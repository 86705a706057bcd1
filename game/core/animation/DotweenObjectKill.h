// Stops the motions of a control when the control is switched off or destroyed, so that a press bounce or a
// delayed call never outlives the control it belongs to. The control keeps the values it had at that moment.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DotweenObjectKill : public engine::Component {
public:
    // The transform whose motions are stopped.
    engine::Ref<engine::Transform> obj;

    // Adds one to `control` (or reuses the one it has) and aims it at the control.
    static DotweenObjectKill& On(engine::GameObject& control);

    // Runs a motion of `obj`; it ends when this component is disabled or destroyed.
    engine::RoutineId Play(engine::Routine motion);

    void OnDisable() override;
    void OnDestroy() override;
};
