// Flips one element horizontally while a right-to-left language is in force, optionally moving it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class MirrorDirectionForSingleObject : public engine::Component {
  public:
    float Delay = 0;                 // seconds after each enable before the flip is checked
    engine::Vector3 PositionUpdate;  // not zero: the x and y position taken in right-to-left languages
    bool IsDirectionChange = false;  // flipped at present

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangeDirection();

  private:
    engine::Subscription languageChange_;
};
