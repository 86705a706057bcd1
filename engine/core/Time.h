// Game time with a time scale, real time, frame count and delta time, read like the engines it mirrors.
#pragma once

namespace engine {

struct Clock {
    double time = 0;          // game seconds since start (scaled)
    double unscaledTime = 0;  // seconds since start, ignoring the time scale
    double realtimeSinceStartup = 0;
    double deltaTime = 0;  // game seconds of the current frame
    double unscaledDeltaTime = 0;
    long long frameCount = 0;  // frames begun so far; 1 during the first frame
    double timeScale = 1;
    int targetFrameRate = 60;
    double maximumDeltaTime = 1.0 / 3.0;  // a long stall never advances game time by more than this
};

class Time {
  public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static long long frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
