#include "game/core/save/FileWriter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

// One spelling per file, whichever way its path was joined.
std::string Key(const std::filesystem::path& path) {
    return path.lexically_normal().generic_string();
}

}  // namespace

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
        queue_.push_back({std::move(keys), std::move(what), std::move(write), ticket});
    }
    wake_.notify_one();
    return ticket;
}

bool FileWriter::Pending(const std::string& path) const {
    auto writes = [&path](const std::vector<std::string>& paths) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    };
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
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        running_ = std::move(job.paths);
        lock.unlock();

        engine::Status written = engine::Status::Fail("the write threw");
        try {
            written = job.write();
        } catch (const std::exception& e) {
            written = engine::Status::Fail(e.what());
        }
        if (!written.ok() && !job.what.empty())
            engine::Log::Error("FileWriter", job.what, "was not saved:", written.error());
        job.ticket->result = std::move(written);
        job.ticket->finished.store(true, std::memory_order_release);

        lock.lock();
        busy_ = false;
        running_.clear();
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

bool WritesPending(const std::filesystem::path& path) {
    FileWriter* writer = FileWriter::Find();
    return writer && writer->Writing(path);
}

void FinishWrites() {
    if (FileWriter* writer = FileWriter::Find())
        writer->Drain();
}

}  // namespace game
