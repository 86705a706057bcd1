// Vibrates the device on button presses; found or made on first use.
#pragma once

#include "game/core/startup/Singleton.h"

class VibationController : public Singleton<VibationController> {
  public:
    long long vibrateTime = 70;  // milliseconds
};
