// Worker threads with cooperative cancellation, and background tasks awaited by timed sequences.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/core/Routine.h"

namespace engine {

// One thread running one body. No exception escapes the thread: it is logged and recorded as the failure.
// The destructor asks the body to stop (through its stop token) and joins.
class WorkerThread {
  public:
    WorkerThread(std::string label, std::function<void(std::stop_token)> body);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // True on the thread of a worker's body.
    static bool OnWorker();

    void RequestStop() { thread_.request_stop(); }
    void Join();
    bool finished() const { return finished_.load(); }
    // finished() for a check each frame on the main thread. A fixed-step run waits for the end here, so that the
    // game sees the worker end on the frame after it started however busy the machine is.
    bool FinishedForThisFrame();
    // The failure text when the body threw; empty otherwise. Valid once finished().
    std::string failure() const;

  private:
    std::string label_;
    std::atomic<bool> finished_{false};
    mutable std::mutex mutex_;
    std::string failure_;
    std::jthread thread_;
};

namespace detail {
// True in a fixed-step (headless) run: there the game sees background work end on the frame after it started,
// however busy the machine is, so that a run plays back frame for frame alike.
bool WorkEndsOnTheNextFrame();

template <class T>
struct BackgroundState {
    std::atomic<bool> done{false};
    std::optional<T> value;
    std::string failure;
    std::unique_ptr<WorkerThread> worker;
};
}  // namespace detail

// Runs `work` on a worker thread; `co_await` it in a Routine to continue on the main thread with the result
// (nullopt when the work threw; the failure is logged).
template <class T>
class BackgroundTask {
  public:
    explicit BackgroundTask(std::string label, std::function<T()> work)
        : state_(std::make_shared<detail::BackgroundState<T>>()) {
        auto* state = state_.get();  // the thread never outlives the state: the state's worker joins it
        state_->worker =
            std::make_unique<WorkerThread>(std::move(label), [state, work = std::move(work)](std::stop_token) {
                struct MarkDone {
                    detail::BackgroundState<T>* s;
                    ~MarkDone() { s->done.store(true); }
                } mark{state};
                state->value = work();
            });
    }
    bool done() const { return state_->done.load(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto state = state_;
        WaitUntil wait([state, settle = detail::WorkEndsOnTheNextFrame()] {
            if (settle)
                state->worker->Join();
            return state->done.load();
        });
        wait.await_suspend(h);
    }
    std::optional<T> await_resume() const {
        state_->worker->Join();
        return std::move(state_->value);
    }

  private:
    std::shared_ptr<detail::BackgroundState<T>> state_;
};

}  // namespace engine
