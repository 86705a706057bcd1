// Keeps the block of mode buttons between the logo and the bottom row of entries: on a short canvas (a wide
// screen) the block is scaled down so that neither band covers a button.
#pragma once

#include "engine/core/Component.h"

class ModeBlockFit : public engine::Component {
  public:
    float topBand = 170;      // canvas units the logo takes at the top
    float bottomBand = 160;   // and the entries at the bottom
    float blockHeight = 380;  // two rows of mode buttons

    void LateUpdate() override;
};
