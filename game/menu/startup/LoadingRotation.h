// The start-up scene's spinner: turns its object by a fixed angle every 13 ms while it is shown.
#pragma once

#include "engine/core/Component.h"

class LoadingRotation : public engine::Component {
  public:
    static constexpr float kStepSeconds = 0.013f;
    float inRotate = -6;  // degrees per step about the axis facing the viewer (negative: clockwise)

    void OnEnable() override;
    void SetRotation();
};
