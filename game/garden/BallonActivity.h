// The balloon stand's toy. Its waiting loop raises `AllBalloonPop` at each step, which lets the effects controller
// pop the remaining balloons once the child has stopped tapping them.
#pragma once

#include "engine/core/Event.h"

namespace garden {

class BallonActivity {
  public:
    static inline engine::Event<> AllBalloonPop;
};

}  // namespace garden
