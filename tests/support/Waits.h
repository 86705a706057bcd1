// Waits on a condition with a ceiling of real time, never a count of frames: under sanitizers on a loaded machine
// a worker thread may need many more frames than on a quiet one, and a counted wait would end before it finished.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Runtime.h"

namespace testsupport {

// Generous for a loaded machine, and well inside a test's time limit.
inline constexpr std::chrono::seconds kWaitCeiling{120};

// Calls `step` until `done` holds or `ceiling` has passed; gives whether `done` held.
inline bool StepUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      std::chrono::seconds ceiling = kWaitCeiling) {
    const auto giveUp = std::chrono::steady_clock::now() + ceiling;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (done())
            return true;
        step();
    }
    return done();
}

// Frames of `runtime` until `done` holds; each frame pauses a little so that worker threads get the machine.
inline bool RunUntil(engine::Runtime& runtime, const std::function<bool()>& done,
                     std::chrono::seconds ceiling = kWaitCeiling) {
    return StepUntil(
        done,
        [&runtime] {
            runtime.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        },
        ceiling);
}

// For a condition another thread makes true while no frame needs to run.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = kWaitCeiling) {
    return StepUntil(
        done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, ceiling);
}

}  // namespace testsupport
