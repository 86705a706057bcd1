// The gameplay close panel. Here only its static event, raised with false while the panel slides in (painting
// input off) and true once it has gone (input on again); the panel itself comes with the gameplay screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GamePlayClose : public engine::Component {
  public:
    static inline engine::Event<bool> closingActive;
};
