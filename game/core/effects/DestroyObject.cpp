/*
 * Ties one timed return to each period in which the object is enabled, keeping the coroutine's id
 * so that enabling restarts the wait and disabling cancels it.
 */
#include "game/core/effects/DestroyObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/EffectPool.h"
#include "game/core/effects/ParticleSpawner.h"

void DestroyObject::OnEnable() {
    StopCoroutine(routine_);
    routine_ = StartCoroutine(ReturnLater());
}

void DestroyObject::OnDisable() {
    StopCoroutine(routine_);
    routine_ = 0;
}

engine::Routine DestroyObject::ReturnLater() {
    co_await engine::WaitForSeconds(Delay);
    if (!despawn) {
        engine::Destroy(&gameObject());
        co_return;
    }
    if (!ParticleSpawner::ParticlePool) {
        engine::Log::Error("DestroyObject", gameObject().name(), "has no effect pool to return to");
        co_return;
    }
    // The pool receives the delay for its own wait, while the move under the root is requested
    // immediately.
    ParticleSpawner::ParticlePool->Despawn(gameObject(), Delay);
    if (engine::Transform* root = ParticleSpawner::PartiplePoolRoot.get())
        transform().SetParent(root);
}
