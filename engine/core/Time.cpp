/*
 * Reads and changes the clock of the current runtime; nothing is stored here, so the values follow
 * whichever runtime is current.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

static Clock& C() {
    return Runtime::Current().clock();
}

// Float precision fades as the clock grows: at 131072 seconds neighbouring values are 1/64 second
// apart. Long measurements need timeAsDouble().
float Time::time() {
    return static_cast<float>(C().time);
}
double Time::timeAsDouble() {
    return C().time;
}
float Time::deltaTime() {
    return static_cast<float>(C().deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(C().unscaledDeltaTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().realtimeSinceStartup);
}
double Time::realtimeSinceStartupAsDouble() {
    return C().realtimeSinceStartup;
}
long long Time::frameCount() {
    return C().frameCount;
}
float Time::timeScale() {
    return static_cast<float>(C().timeScale);
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not be told to run backwards.
    C().timeScale = scale < 0 ? 0 : scale;
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}

}  // namespace engine
