// The colour-rain game, screen "ColorRainMode": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"

class ShapeColorManager : public engine::Component {
  public:
    // False while the input gate is closed, false after showing the exit toast on a first press; otherwise closes
    // input for 1 s, starts the central controller's colour-rain close and answers true.
    bool OnBackButton();
};
