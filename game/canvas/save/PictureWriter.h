// The one writer of saved pictures: PNG encoding and the atomic file write run on its own thread, one picture at a
// time in the order they were handed in, so a later save of a path always lands after an earlier one. Readers of a
// saved picture wait for that path's pending writes first; the queue drains before the writer goes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace picturesave {

// What the main thread watches of one handed-in write.
struct WriteTicket {
    std::atomic<bool> finished{false};
    engine::Status result = engine::Status::Ok();  // read only once `finished` is true
};

class PictureWriter {
  public:
    // The writer of the run (made at first use, kept to the end of the process).
    static PictureWriter& Shared();

    PictureWriter();
    ~PictureWriter();  // drains the queue, then stops the thread
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    enum class Format { Png, Jpeg };
    // Queues `pixels` (bottom row first, width x height) to be written as a PNG to `path`.
    std::shared_ptr<WriteTicket> Submit(std::string path, int width, int height, std::vector<engine::Color32> pixels);
    // Queues one encoding of `pixels` written to each of `paths` in turn (folders made when missing); the ticket
    // fails at the first path that cannot be written.
    std::shared_ptr<WriteTicket> SubmitCopies(std::vector<std::string> paths, Format format, int width, int height,
                                              std::vector<engine::Color32> pixels);
    // The same with pixels shared instead of handed over, so that nothing is copied on the caller's thread. The
    // writer reads them on its own thread: their owner must not change them until the ticket has finished.
    std::shared_ptr<WriteTicket> SubmitCopies(std::vector<std::string> paths, Format format, int width, int height,
                                              std::shared_ptr<const std::vector<engine::Color32>> pixels);
    // Returns once no write of `path` is queued or running.
    void WaitFor(const std::string& path);
    // Returns once every write handed in so far has finished.
    void Drain();

  private:
    struct Job {
        std::string path;
        std::vector<std::string> copies;  // further paths of the same bytes
        Format format = Format::Png;
        int width = 0, height = 0;
        std::shared_ptr<const std::vector<engine::Color32>> pixels;
        std::shared_ptr<WriteTicket> ticket;
    };
    void Run();
    static engine::Status Write(const Job& job);
    bool Pending(const std::string& path) const;  // under mutex_

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::string running_;  // path of the job being written, empty when none
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything it reads exists
};

}  // namespace picturesave
