/*
 * Keeps a list of weak references to particle systems and steps the enabled ones from a hook that
 * runs after Update. Removal only empties a slot; the slot itself is erased at the end of the next
 * Update.
 */
#include "engine/particles/ParticleWorld.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleWorld::ParticleWorld(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(FramePhase::AfterUpdate,
                             [this] { Update(runtime_.clock().deltaTime, runtime_.clock().unscaledDeltaTime); });
}

ParticleWorld::~ParticleWorld() {
    // The hook's lambda captures this, so it must not outlive the world.
    runtime_.RemoveHook(hook_);
}

void ParticleWorld::Add(ParticleSystem* system) {
    for (auto& s : systems_)
        if (s.get() == system)
            return;
    systems_.emplace_back(system);
}

void ParticleWorld::Remove(const ParticleSystem* system) {
    for (auto& s : systems_)
        if (s.get() == system)
            s.reset();
}

void ParticleWorld::Update(double gameSeconds, double realSeconds) {
    // Iterates over a copy, because a step may add systems and so reallocate systems_ under the
    // loop.
    auto current = systems_;
    for (auto& ref : current) {
        ParticleSystem* system = ref.get();
        if (!system || !system->isActiveAndEnabled())
            continue;
        // Each system picks its own clock here: real time when unscaled, otherwise game time.
        Guarded("ParticleSystem", system->name(),
                [&] { system->Step(system->main.unscaledTime ? realSeconds : gameSeconds); });
    }
    std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
}

std::vector<ParticleSystem*> ParticleWorld::systems() const {
    std::vector<ParticleSystem*> out;
    for (auto& ref : systems_)
        if (ParticleSystem* s = ref.get(); s && s->isActiveAndEnabled())
            out.push_back(s);
    return out;
}

}  // namespace engine
