// Flips an element and its direct children horizontally while a right-to-left language is in force.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MirrorDirectionForAllChild : public engine::Component {
  public:
    float Delay = 0;                 // seconds after each enable before the flip is checked
    bool IsDirectionChange = false;  // flipped at present

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangeDirection();

  private:
    engine::Subscription languageChange_;
};
