// Waits on a condition with a ceiling of real time, never a count of frames: under sanitizers on a loaded machine
// a worker thread may need many more frames than on a quiet one, and a counted wait would end before it finished.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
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
            runtime.Frame(runtime.options().stepSeconds);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        },
        ceiling);
}

// For a condition another thread makes true while no frame needs to run.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = kWaitCeiling) {
    return StepUntil(
        done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, ceiling);
}

// Counts `gate` down from another thread once `runtime`'s next frame has begun, so that work held on the gate ends
// after that frame started, however fast the machine is. At the latest the gate opens when this ends.
class OpenDuringNextFrame {
  public:
    OpenDuringNextFrame(engine::Runtime& runtime, std::latch& gate) : runtime_(runtime) {
        hook_ = runtime.AddHook(engine::FramePhase::BeginFrame, [this] { Begin(); });
        opener_ = std::thread([this, &gate] {
            begun_.wait(false);
            gate.count_down();
        });
    }
    ~OpenDuringNextFrame() {
        Begin();
        opener_.join();
        runtime_.RemoveHook(hook_);
    }
    OpenDuringNextFrame(const OpenDuringNextFrame&) = delete;
    OpenDuringNextFrame& operator=(const OpenDuringNextFrame&) = delete;

  private:
    void Begin() {
        begun_.store(true);
        begun_.notify_all();
    }
    engine::Runtime& runtime_;
    int hook_ = 0;
    std::atomic<bool> begun_{false};
    std::thread opener_;  // last: started once what it reads exists
};

}  // namespace testsupport
