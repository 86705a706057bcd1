/*
 * Runs queued file writes one after another on a worker thread and tells readers when a given file
 * has settled. Queue adds a job under the mutex and wakes Run, which takes jobs from the front,
 * writes with the mutex released, then reports through the job's ticket, the waiters' signals and
 * `idle_`. Paths are compared in the normalised form made by Key. A path counts as pending from
 * its queuing until Run has taken the mutex again after the write.
 */
#include "game/core/save/FileWriter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

// One spelling per file, whichever way its path was joined.
std::string Key(const std::filesystem::path& path) {
    // Both "saves/./a.png" and "saves/x/../a.png" become "saves/a.png". This works on the text
    // alone, so a relative path does not match its absolute form.
    return path.lexically_normal().generic_string();
}

}  // namespace

void WritesLanded::Land() {
    {
        // Setting the flag under the mutex keeps it from changing between Settle's test and its
        // going to sleep, where the notification would be missed.
        std::lock_guard lock(mutex_);
        landed.store(true, std::memory_order_release);
    }
    landed_.notify_all();
}

bool WritesLanded::Settle(Deadline deadline) const {
    std::unique_lock lock(mutex_);
    return landed_.wait_until(lock, deadline, [this] { return landed.load(std::memory_order_acquire); });
}

FileWriter::FileWriter() : thread_([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

std::shared_ptr<WriteTicket> FileWriter::Queue(std::vector<std::filesystem::path> paths, std::string what,
                                               std::function<engine::Status()> write) {
    auto ticket = std::make_shared<WriteTicket>();
    std::vector<std::string> keys;
    keys.reserve(paths.size());
    for (const std::filesystem::path& path : paths)
        keys.push_back(Key(path));
    {
        std::lock_guard lock(mutex_);
        // Marking old signals and queuing the job share one lock; otherwise a reader asking in
        // between would get a landed signal that never hears of this write.
        Requeue(keys);
        queue_.push_back({std::move(keys), std::move(what), std::move(write), ticket});
    }
    wake_.notify_one();
    return ticket;
}

bool FileWriter::Pending(const std::string& path) const {
    auto writes = [&path](const std::vector<std::string>& paths) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    };
    // The running job has already left `queue_`, so its paths are looked up in `running_`.
    if (busy_ && writes(running_))
        return true;
    return std::any_of(queue_.begin(), queue_.end(), [&](const Job& job) { return writes(job.paths); });
}

void FileWriter::WaitFor(const std::filesystem::path& path) {
    const std::string key = Key(path);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !Pending(key); });
}

bool FileWriter::Writing(const std::filesystem::path& path) const {
    const std::string key = Key(path);
    std::lock_guard lock(mutex_);
    return Pending(key);
}

std::shared_ptr<const WritesLanded> FileWriter::WhenWritten(const std::filesystem::path& path) {
    auto signal = std::make_shared<WritesLanded>();
    std::string key = Key(path);
    std::lock_guard lock(mutex_);
    std::erase_if(waiters_, [](const Waiter& waiter) { return waiter.signal.expired(); });
    if (!Pending(key))
        signal->Land();
    // Kept even when it has already landed, so that a later Queue can set `requeued` on it.
    waiters_.push_back({std::move(key), signal});
    return signal;
}

// A failure is stored at once, but the signal lands only when no other write of its file is
// pending. With two writes of one file queued, the first failing and the second succeeding, the
// signal lands after the second and still carries the first's failure.
void FileWriter::Land(const std::vector<std::string>& finished, const engine::Status& written) {
    std::erase_if(waiters_, [&](Waiter& waiter) {
        std::shared_ptr<WritesLanded> signal = waiter.signal.lock();
        if (!signal)
            return true;
        if (signal->landed.load(std::memory_order_acquire) ||
            std::find(finished.begin(), finished.end(), waiter.path) == finished.end())
            return false;
        if (!written.ok())
            signal->result = written;
        if (!Pending(waiter.path))
            signal->Land();
        return false;
    });
}

// A landed signal is told once and its waiter removed. One that has not landed stays, and so waits
// for the new write too.
void FileWriter::Requeue(const std::vector<std::string>& paths) {
    std::erase_if(waiters_, [&](Waiter& waiter) {
        std::shared_ptr<WritesLanded> signal = waiter.signal.lock();
        if (!signal)
            return true;
        if (!signal->landed.load(std::memory_order_acquire) ||
            std::find(paths.begin(), paths.end(), waiter.path) == paths.end())
            return false;
        signal->requeued.store(true, std::memory_order_release);
        return true;
    });
}

void FileWriter::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

bool FileWriter::pending() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() || busy_;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still writes what was queued: quitting must not lose a save.
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // The wait above lets an empty queue through only when stopping, so this is the worker's
        // one way out.
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        running_ = std::move(job.paths);
        // Released for the write itself, so that threads calling Queue or Writing are not held up
        // by the disk.
        lock.unlock();

        engine::Status written = engine::Status::Fail("the write threw");
        try {
            written = job.write();
        } catch (const std::exception& e) {
            written = engine::Status::Fail(e.what());
        }
        if (!written.ok() && !job.what.empty())
            engine::Log::Error("FileWriter", job.what, "was not saved:", written.error());
        job.ticket->result = written;
        // Stored after `result`, with release order, so a thread that sees the flag through an
        // acquire load also sees the result.
        job.ticket->finished.store(true, std::memory_order_release);

        lock.lock();
        busy_ = false;
        const std::vector<std::string> finished = std::exchange(running_, {});
        // `busy_` and `running_` are cleared first, or Pending would still count this write and
        // its signals would not land.
        Land(finished, written);
        idle_.notify_all();
    }
}

FileWriter* FileWriter::Current() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? &runtime->Service<FileWriter>() : nullptr;
}

FileWriter& FileWriter::Shared() {
    return engine::Runtime::Current().Service<FileWriter>();
}

FileWriter* FileWriter::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindService<FileWriter>() : nullptr;
}

void WaitForWrites(const std::filesystem::path& path) {
    if (FileWriter* writer = FileWriter::Find())
        writer->WaitFor(path);
}

std::shared_ptr<const WritesLanded> WhenWritten(const std::filesystem::path& path) {
    // Made when none is yet, so that the signal also hears of the first write queued after it.
    if (FileWriter* writer = FileWriter::Current())
        return writer->WhenWritten(path);
    auto none = std::make_shared<WritesLanded>();
    none->Land();
    return none;
}

void FinishWrites() {
    if (FileWriter* writer = FileWriter::Find())
        writer->Drain();
}

}  // namespace game
