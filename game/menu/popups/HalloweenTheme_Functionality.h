// The Halloween lamp: its button switches the light and dips and squashes a little when pressed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HalloweenTheme_Functionality : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Hal_Light;
    float PoseY1 = 0;  // the pressed button's anchored height at the bottom of its dip
    float PoseY2 = 0;  // and where it settles

    void LightUpHalloween(engine::GameObject* button);
};
