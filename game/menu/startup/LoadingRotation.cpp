/*
 * Turns the object one step at once and then on a timer; -6 degrees per 0.013 s makes a full turn
 * in about 0.78 s.
 */
#include "game/menu/startup/LoadingRotation.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

void LoadingRotation::OnEnable() {
    // A second timer would double the speed.
    if (IsInvoking("SetRotation"))
        return;
    SetRotation();
    InvokeRepeating("SetRotation", kStepSeconds, kStepSeconds, [this] { SetRotation(); });
}

void LoadingRotation::SetRotation() {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler({0, 0, inRotate}));
}
