// Timed sequences as C++20 coroutines: a Routine waits game seconds, real seconds, the next frame,
// the end of the frame, a condition, or another Routine, and is resumed by the frame loop.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::WaitUntil([&] { return ready; });
//       co_await Other();          // runs Other to its end first
//   }
//   StartCoroutine(Blink());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/OutsideJob.h"

namespace engine {

using RoutineId = unsigned long long;

struct RoutineEntry;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;          // GameTime / RealTime: the clock value to reach
    long long setOnFrame = 0;  // a wait never ends on the frame it was set
    std::function<bool()> condition;
    // Condition: the work off the frame loop it waits on, settled first in fixed-step runs.
    std::vector<std::shared_ptr<const OutsideJob>> jobs;
    bool settleGaveUp = false;  // a job outlived the settling limit: from then on the wait is looked at as it is
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a Routine runs it (at once, until its first wait) and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

namespace detail {
// Current frame number and clocks, read by the awaiters (defined by the runtime).
long long CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();

template <RoutineWait::Kind K>
struct TimedAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = h.promise().wait;
        w = RoutineWait{};
        w.kind = K;
        w.until = (K == RoutineWait::Kind::GameTime ? CurrentGameTime() : CurrentRealTime()) + seconds;
        w.setOnFrame = CurrentFrame();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (scaled by the time scale); never resumes on the same frame.
inline auto WaitForSeconds(float seconds) {
    return detail::TimedAwaiter<RoutineWait::Kind::GameTime>{seconds};
}
// Waits this many seconds of real time (unaffected by the time scale).
inline auto WaitForSecondsRealtime(float seconds) {
    return detail::TimedAwaiter<RoutineWait::Kind::RealTime>{seconds};
}

// Resumes on the next frame, after that frame's updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = h.promise().wait;
        w = RoutineWait{};
        w.kind = RoutineWait::Kind::NextFrame;
        w.setOnFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = h.promise().wait;
        w = RoutineWait{};
        w.kind = RoutineWait::Kind::EndOfFrame;
        w.setOnFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after the one it was set on) where the condition holds. `jobs` is the outside work
// the condition waits on: a fixed-step run settles it at the start of that frame, before the main thread's queue
// is drained, so the condition sees the work and what it posted done on the frame after the wait was set.
struct WaitUntil {
    using Jobs = std::vector<std::shared_ptr<const OutsideJob>>;
    std::function<bool()> condition;
    Jobs jobs;
    explicit WaitUntil(std::function<bool()> c, Jobs j = {}) : condition(std::move(c)), jobs(std::move(j)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = h.promise().wait;
        w = RoutineWait{};
        w.kind = RoutineWait::Kind::Condition;
        w.condition = condition;
        w.jobs = jobs;
        w.setOnFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

}  // namespace engine
