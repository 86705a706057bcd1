// The menu character's animation variant: "AnimState" 1 or 2 at random when shown and at the animation's
// `setAnimVariable` event, 0 at `ResetAnimVariable`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class AnimationControlZumpoMainScreen : public engine::Component {
  public:
    engine::Ref<engine::Animator> _currentAnimator;

    void Awake() override;
    void OnEnable() override;
    void ResetAnimVariable();
    void setAnimVariable();
};
