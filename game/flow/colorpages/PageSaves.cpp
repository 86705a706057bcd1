/*
 * Runs queued writes one at a time on a worker thread, with the queue and writing_ guarded by one
 * mutex. Save appends a job and wakes the worker; Run takes the front job, writes it, and signals
 * idle_ once the queue is empty. Finish sleeps on that signal.
 */
#include "game/flow/colorpages/PageSaves.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace colorpages {

PageSaves::PageSaves() : worker_([this](std::stop_token stop) { Run(stop); }) {}

PageSaves::~PageSaves() {
    Finish();
    worker_.request_stop();
    wake_.notify_all();
}

void PageSaves::Save(std::string what, std::function<engine::Status()> write) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(what), std::move(write)});
    }
    wake_.notify_one();
}

void PageSaves::Finish() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: Run removes a job before writing it, so during the last write
    // jobs_ is empty and only writing_ shows the work.
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

bool PageSaves::pending() const {
    std::lock_guard lock(mutex_);
    return !jobs_.empty() || writing_;
}

void PageSaves::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
        // A stop request ends the loop only here, so jobs still queued are written first.
        if (jobs_.empty())
            return;  // asked to stop with nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        // The write runs unlocked, so Save and pending do not block on the disk.
        lock.unlock();
        engine::Status written = engine::Status::Fail("the save threw");
        try {
            written = job.write();
        } catch (const std::exception& e) {
            written = engine::Status::Fail(e.what());
        }
        if (!written.ok())
            engine::Log::Error("PageSaves", job.what, "was not saved:", written.error());
        lock.lock();
        writing_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
}

PageSaves* PageSaves::Current() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? &runtime->Service<PageSaves>() : nullptr;
}

void FinishSaves() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (PageSaves* saves = runtime ? runtime->FindService<PageSaves>() : nullptr)
        saves->Finish();
}

}  // namespace colorpages
