/*
 * Starts one coroutine that sleeps, then destroys the whole object, not just this component.
 */
#include "game/core/effects/DeleteObject.h"

#include "engine/core/GameObject.h"

void DeleteObject::Start() {
    StartCoroutine(DestroyLater());
}

engine::Routine DeleteObject::DestroyLater() {
    co_await engine::WaitForSeconds(Delay);
    engine::Destroy(&gameObject());
}
