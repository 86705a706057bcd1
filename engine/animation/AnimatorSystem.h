// Moves every enabled animator once a frame, after Update (and the tweens made before it), on game time
// or, for those that ask, real time. One per runtime.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class Animator;

class AnimatorSystem : public RuntimeService {
  public:
    explicit AnimatorSystem(Runtime& runtime);
    ~AnimatorSystem() override;

    void Add(Animator* animator);
    void Remove(const Animator* animator);
    void Update(double gameSeconds, double realSeconds);

  private:
    Runtime& runtime_;
    int hook_ = 0;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
