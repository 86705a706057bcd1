// Steps every playing particle system once a frame, after Update, and hands out the seeds of systems
// that pick their own. One per runtime.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class ParticleSystem;

class ParticleWorld : public RuntimeService {
  public:
    explicit ParticleWorld(Runtime& runtime);
    ~ParticleWorld() override;

    void Add(ParticleSystem* system);
    void Remove(const ParticleSystem* system);
    void Update(double gameSeconds, double realSeconds);
    // The live systems, for the renderer.
    std::vector<ParticleSystem*> systems() const;
    unsigned NextSeed() { return ++seeds_ * 2246822519u + 374761393u; }

  private:
    Runtime& runtime_;
    int hook_ = 0;
    std::vector<Ref<ParticleSystem>> systems_;
    unsigned seeds_ = 0;
};

}  // namespace engine
