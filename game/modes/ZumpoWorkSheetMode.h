// The colour-page play screen "ZumpoWorkSheetModule": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"

class ZumpoWorkSheetMode : public engine::Component {
  public:
    // The central controller's two-press rule: the first press shows the exit toast and stays.
    bool OnBackButton();
};
