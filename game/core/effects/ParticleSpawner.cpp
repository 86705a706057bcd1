#include "game/core/effects/ParticleSpawner.h"

#include "engine/pool/EffectPool.h"

engine::EffectPool& ParticleSpawner::Pool() {
    return ParticlePool ? *ParticlePool : engine::EffectPool::Instance();
}

void ParticleSpawner::Awake() {
    PartiplePoolRoot = &transform();
}

void ParticleSpawner::Start() {
    ParticlePool = &engine::EffectPool::Instance();
    // The pool parks what it takes back under the same root as the effects that return themselves.
    if (PartiplePoolRoot.get() == &transform())
        ParticlePool->SetRoot(&transform());
}

void ParticleSpawner::OnDestroy() {
    if (PartiplePoolRoot.get() != &transform())
        return;
    if (ParticlePool)
        ParticlePool->SetRoot(nullptr);
    ParticlePool = nullptr;
    PartiplePoolRoot = nullptr;
}
