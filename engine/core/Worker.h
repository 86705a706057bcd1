// Worker threads with cooperative cancellation, and background tasks awaited by timed sequences.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/core/OutsideJob.h"
#include "engine/core/Routine.h"

namespace engine {

// One thread running one body. No exception escapes the thread: it is logged and recorded as the failure.
// The destructor asks the body to stop (through its stop token) and joins. As an outside job it is settled once its
// body has ended.
class WorkerThread : public OutsideJob {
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
    bool Settle(Deadline deadline) const override;
    // The failure text when the body threw; empty otherwise. Valid once finished().
    std::string failure() const;

  private:
    std::string label_;
    std::atomic<bool> finished_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable ended_;
    std::string failure_;
    std::jthread thread_;
};

namespace detail {
template <class T>
struct BackgroundState {
    std::atomic<bool> done{false};
    std::optional<T> value;
    std::string failure;
    std::unique_ptr<WorkerThread> worker;
};
}  // namespace detail

// Runs `work` on a worker thread; `co_await` it in a Routine to continue on the main thread with the result
// (nullopt when the work threw; the failure is logged). A fixed-step run resumes on the frame after the await.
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
        // The job shares the state's ownership, so the worker lives as long as the wait does.
        std::shared_ptr<const OutsideJob> worker(state_, state_->worker.get());
        WaitUntil([state] { return state->done.load(); }, {std::move(worker)}).await_suspend(h);
    }
    std::optional<T> await_resume() const {
        state_->worker->Join();
        return std::move(state_->value);
    }

  private:
    std::shared_ptr<detail::BackgroundState<T>> state_;
};

}  // namespace engine
