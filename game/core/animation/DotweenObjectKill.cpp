/*
 * Ties tweens to a control's lifetime.
 */
#include "game/core/animation/DotweenObjectKill.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

DotweenObjectKill& DotweenObjectKill::On(engine::GameObject& control) {
    // Reusing the component keeps repeated presses from piling up copies.
    auto& kill = control.GetOrAddComponent<DotweenObjectKill>();
    kill.obj = &control.transform();
    return kill;
}

void DotweenObjectKill::KillTweens() {
    // The transform may already be gone.
    if (engine::Transform* t = obj.get())
        engine::tween::KillTarget(*t);
}
