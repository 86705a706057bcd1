#include "game/core/animation/DotweenObjectKill.h"

#include "engine/core/GameObject.h"

DotweenObjectKill& DotweenObjectKill::On(engine::GameObject& control) {
    auto& kill = control.GetOrAddComponent<DotweenObjectKill>();
    kill.obj = &control.transform();
    return kill;
}

engine::RoutineId DotweenObjectKill::Play(engine::Routine motion) {
    if (!isActiveAndEnabled()) return 0;
    return StartCoroutine(std::move(motion));
}

// Stopped, not completed: nothing jumps to its end value.
void DotweenObjectKill::OnDisable() { StopAllCoroutines(); }
void DotweenObjectKill::OnDestroy() { StopAllCoroutines(); }
