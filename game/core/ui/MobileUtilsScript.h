// A frame-rate readout: every `frequency` seconds it shows the frames drawn since the last reading divided by the
// real seconds that passed, as a whole number.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class MobileUtilsScript : public engine::Component {
  public:
    float frequency = 0.5f;  // seconds of game time between two readings
    engine::Ref<engine::Text> fpxtext;
    int mFPS = 0;
    long long lastFrameCount = 0;
    float lastTime = 0;  // real seconds at the last reading
    float timeSpan = 0;
    long long frameCount = 0;

    // Frames per second as shown: `frames` / `seconds`, to the nearest whole number, halves to the even one. 0 for
    // no time.
    static int FramesPerSecond(double frames, double seconds);

    void Awake() override;

  private:
    engine::Routine Readout();
};
