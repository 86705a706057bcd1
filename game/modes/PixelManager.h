// Pixel art by numbers, screen "PixelColor": its answer to the back protocol.
#pragma once

#include "engine/core/Component.h"

class PixelManager : public engine::Component {
  public:
    // Marks pixel art in the central controller and answers with its two-press rule.
    bool OnBackButton();
};
