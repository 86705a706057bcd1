/*
 * Runs a body on its own thread, records how it ended and lets others wait for that end. The
 * failure text is written before finished_ is set, so whoever sees finished() can read it.
 */
#include "engine/core/Worker.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
thread_local bool tOnWorker = false;
}  // namespace

bool WorkerThread::OnWorker() {
    return tOnWorker;
}

WorkerThread::WorkerThread(std::string label, std::function<void(std::stop_token)> body) : label_(std::move(label)) {
    thread_ = std::jthread([this, body = std::move(body)](std::stop_token stop) {
        tOnWorker = true;
        try {
            body(stop);
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex_);
            failure_ = e.what();
            Log::Error("Worker", label_, "failed:", e.what());
        } catch (...) {
            std::lock_guard lock(mutex_);
            failure_ = "unknown exception";
            Log::Error("Worker", label_, "failed:", "unknown exception");
        }
        {
            // Set under the mutex so that Settle cannot test the flag, miss the notification and
            // then sleep until its deadline.
            std::lock_guard lock(mutex_);
            finished_.store(true);
        }
        ended_.notify_all();
    });
}

WorkerThread::~WorkerThread() {
    // Stopping is cooperative: a body that ignores its token keeps the destructor waiting.
    thread_.request_stop();
    Join();
}

void WorkerThread::Join() {
    // A thread cannot join itself, so a call from the body returns at once.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

bool WorkerThread::Settle(Deadline deadline) const {
    std::unique_lock lock(mutex_);
    // Gives false when the deadline passes first.
    return ended_.wait_until(lock, deadline, [this] { return finished_.load(); });
}

std::string WorkerThread::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

}  // namespace engine
