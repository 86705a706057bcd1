// The confetti of an onboarding page: an animation event shows it with its sound.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class OnboardingConfettiSpawn : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Confetti;
    std::shared_ptr<const engine::AudioClip> audioClip;

    void Awake() override;
    void ConfettiAnimationEvent();
};
