// The one writer of saved files (pictures, colour pages, children's documents): each write runs on its worker,
// one at a time in the order they were queued, so a later save of a file always lands after an earlier one and
// closing a screen does not wait on encoding and the disk. A reader of a file waits only for that file's queued
// writes; the runtime's end writes everything still queued before the worker goes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Result.h"

namespace game {

// What the main thread watches of one queued write.
struct WriteTicket {
    std::atomic<bool> finished{false};
    engine::Status result = engine::Status::Ok();  // read only once `finished` is true
};

class FileWriter {
  public:
    FileWriter();
    ~FileWriter();  // writes what is queued, then stops the worker
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Runs `write`, which writes the files `paths`, after every write queued before it. A failure is kept in the
    // ticket, and logged with `what` unless that is empty (the ticket's owner then reports it).
    std::shared_ptr<WriteTicket> Queue(std::vector<std::filesystem::path> paths, std::string what,
                                       std::function<engine::Status()> write);
    // Returns once no write of `path` is queued or running.
    void WaitFor(const std::filesystem::path& path);
    // True while a write of `path` is queued or running; never waits (for a check each frame).
    bool Writing(const std::filesystem::path& path) const;
    // Returns once every write queued so far has finished.
    void Drain();
    bool pending() const;

    // The current runtime's writer, made at first use (main thread only); none without a runtime.
    static FileWriter* Current();
    // The same where a runtime is sure to exist (components).
    static FileWriter& Shared();
    // The current runtime's writer when one was made already: none means nothing is queued.
    static FileWriter* Find();

  private:
    struct Job {
        std::vector<std::string> paths;  // normalised, as WaitFor compares them
        std::string what;
        std::function<engine::Status()> write;
        std::shared_ptr<WriteTicket> ticket;
    };
    void Run();
    bool Pending(const std::string& path) const;  // under mutex_

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<std::string> running_;  // paths of the write under way, empty when none
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything it reads exists
};

// For a reader of `path`: waits for the current runtime's queued writes of it (at once when there are none).
void WaitForWrites(const std::filesystem::path& path);
// For a reader that must not wait: true while the current runtime has a write of `path` queued or running.
bool WritesPending(const std::filesystem::path& path);
// For a reader of many saved files: waits for every write the current runtime has queued.
void FinishWrites();

}  // namespace game
