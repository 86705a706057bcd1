// The stylus hint popup. Here only its static event, raised with true when the hint closes (painting input on);
// the popup itself comes with the gameplay screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class StylusPopUp : public engine::Component {
  public:
    static inline engine::Event<bool> PopUpClosed;
};
