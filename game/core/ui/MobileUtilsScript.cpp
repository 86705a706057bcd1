/*
 * A coroutine started on Awake loops for as long as it runs: it samples the frame counter and the
 * real clock, waits, and writes the rate over that interval to the text.
 */
#include "game/core/ui/MobileUtilsScript.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

int MobileUtilsScript::FramesPerSecond(double frames, double seconds) {
    if (seconds <= 0)
        return 0;
    // nearbyint rounds in the current mode, which is to nearest with halves to even unless someone changed it.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(frames / seconds);
    std::fesetround(mode);
    // Halves go to the even side: 5 frames in 2 s is 2.5 and shows 2, while 7 in 2 s is 3.5 and
    // shows 4.
    return static_cast<int>(rounded);
}

void MobileUtilsScript::Awake() {
    StartCoroutine(Readout());
}

engine::Routine MobileUtilsScript::Readout() {
    for (;;) {
        lastFrameCount = engine::Time::frameCount();
        lastTime = engine::Time::realtimeSinceStartup();
        co_await engine::WaitForSeconds(frequency);
        // Measured rather than taken as `frequency`, because the wait can overrun or follow a
        // scaled clock.
        timeSpan = engine::Time::realtimeSinceStartup() - lastTime;
        frameCount = engine::Time::frameCount() - lastFrameCount;
        mFPS = FramesPerSecond(static_cast<double>(frameCount), timeSpan);
        if (fpxtext)
            fpxtext->SetText(std::to_string(mFPS));
    }
}
