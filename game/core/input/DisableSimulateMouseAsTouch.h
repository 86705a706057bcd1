// Turns off the engine's mouse events made from touches on its first frame, for screens that read touches
// themselves.
#pragma once

#include "engine/core/Component.h"

class DisableSimulateMouseAsTouch : public engine::Component {
  public:
    void Start() override;
};
