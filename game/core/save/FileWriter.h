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

#include "engine/core/OutsideJob.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace game {

// What the main thread watches of one queued write.
struct WriteTicket {
    std::atomic<bool> finished{false};
    engine::Status result = engine::Status::Ok();  // read only once `finished` is true
};

// What a reader of one file awaits: marked by the worker once no write of the file is queued or running. A failed
// write lands too, with its reason, so no reader is left waiting for a file that will never come.
struct WritesLanded : engine::OutsideJob {
    std::atomic<bool> landed{false};
    engine::Status result = engine::Status::Ok();  // the last failure among the writes; read only once `landed`
    // Set when a write of the file is queued after the signal landed: what was read of it since may be the older
    // file.
    std::atomic<bool> requeued{false};

    // Sets `landed` (once `result` is written) and wakes a settling reader.
    void Land();
    bool Settle(Deadline deadline) const override;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable landed_;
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
    // True while a write of `path` is queued or running; never waits.
    bool Writing(const std::filesystem::path& path) const;
    // Marked once the writes of `path` queued so far have landed: at once when there are none. While its holder
    // keeps it, it also tells of a write of `path` queued after it landed.
    std::shared_ptr<const WritesLanded> WhenWritten(const std::filesystem::path& path);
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
    struct Waiter {
        std::string path;
        std::weak_ptr<WritesLanded> signal;  // kept while its reader holds it; dropped once requeued
    };
    void Run();
    bool Pending(const std::string& path) const;  // under mutex_
    // Marks the waiters whose file `finished` wrote (under mutex_, once the write is off the queue).
    void Land(const std::vector<std::string>& finished, const engine::Status& written);
    // Tells the landed waiters of `paths` that a newer write of their file is queued (under mutex_).
    void Requeue(const std::vector<std::string>& paths);

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<std::string> running_;  // paths of the write under way, empty when none
    std::vector<Waiter> waiters_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything it reads exists
};

// For a reader of `path`: waits for the current runtime's queued writes of it (at once when there are none).
void WaitForWrites(const std::filesystem::path& path);
// For a reader that must not wait (main thread only): the current runtime's signal for the writes of `path`
// (landed when there are none or no runtime).
std::shared_ptr<const WritesLanded> WhenWritten(const std::filesystem::path& path);

// `co_await` in a Routine: resumes once `signal` has landed (at once when it has), with the writes' outcome. The
// frame loop looks at the signal's flag alone, never at the writer's queue.
class AwaitWrites {
  public:
    explicit AwaitWrites(std::shared_ptr<const WritesLanded> signal) : signal_(std::move(signal)) {}
    bool await_ready() const noexcept { return signal_->landed.load(std::memory_order_acquire); }
    void await_suspend(engine::Routine::Handle h) const {
        engine::WaitUntil([signal = signal_] { return signal->landed.load(std::memory_order_acquire); }, {signal_})
            .await_suspend(h);
    }
    engine::Status await_resume() const { return signal_->result; }

  private:
    std::shared_ptr<const WritesLanded> signal_;
};

// For a reader of many saved files: waits for every write the current runtime has queued.
void FinishWrites();

}  // namespace game
