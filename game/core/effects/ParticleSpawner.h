// Publishes the effect pool every screen spawns its particle effects from, and the object under which returned
// effects wait.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class EffectPool;
}

class ParticleSpawner : public engine::Component {
  public:
    static constexpr const char* kPoolName = "ParticleSpawn";

    // The runtime's effect pool (the pool "ParticleSpawn"), set on the spawner's first frame; none before and after
    // the spawner is gone. Not owned.
    static inline engine::EffectPool* ParticlePool = nullptr;
    // Where returned effects wait: the spawner's own transform.
    static inline engine::Ref<engine::Transform> PartiplePoolRoot;
    // The pool to spawn from: the published one, else the runtime's own (before the spawner's first frame or
    // in a scene without one).
    static engine::EffectPool& Pool();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
