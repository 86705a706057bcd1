// The level-complete screen "LevelComplete": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"

class LevelComplete : public engine::Component {
  public:
    bool IsNextClicked = false;

    // True once Next was pressed or over the main menu; otherwise it leaves by itself and answers false.
    bool OnBackButton();
};
