// Receives the two events of the start-up scene's logo animation: the logo appears, and the animation's end
// counts as the intro's end for the controller (which loads the main scene only once).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class LoadingScreen;

class EnableLogo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> logo;
    engine::Ref<LoadingScreen> AnimationController;

    void Awake() override;
    void EnableLogoImage();
    void AnimationFinish();
};
