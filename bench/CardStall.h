// Waiting in the benchmarks' set-up, and the main-thread stall of loading one card's thumbnail: the longest single
// main-thread step (the call that starts the load, then each frame) until the card shows its picture.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Runtime.h"

namespace bench {

// Runs frames until `ready`, for at most `seconds` of game time; false when it never became true.
template <class Ready>
bool RunUntil(engine::Runtime& runtime, Ready ready, double seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !ready(); ++i)
        runtime.Frame();
    return ready();
}

// The median of some frames, in milliseconds: what a frame costs without a load.
inline double FrameMilliseconds(engine::Runtime& runtime, int frames = 31) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        runtime.Frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[frames / 2];
}

// Runs `start`, then frames until `done`; the longest of those steps in seconds, or a negative figure when the card
// had not loaded after `limitSeconds` of wall-clock time (the load runs on worker threads).
template <class Start, class Done>
double LongestLoadStep(engine::Runtime& runtime, Start start, Done done, double limitSeconds = 20) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto t0 = Clock::now();
    start();
    double longest = std::chrono::duration<double>(Clock::now() - t0).count();
    while (!done()) {
        if (std::chrono::duration<double>(Clock::now() - began).count() > limitSeconds)
            return -1;
        t0 = Clock::now();
        runtime.Frame();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return longest;
}

}  // namespace bench
