// The colour pages' saves, written off the main thread one after another in the order they were asked for, so
// that closing a page does not wait on encoding and the disk. Whoever reads a page's files calls Finish first;
// the runtime's end waits for every save asked for.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Result.h"

namespace colorpages {

class PageSaves {
  public:
    PageSaves();
    ~PageSaves();
    PageSaves(const PageSaves&) = delete;
    PageSaves& operator=(const PageSaves&) = delete;

    // Runs `write` on the saves' worker after every save asked for before it; a failure is logged with `what`.
    void Save(std::string what, std::function<engine::Status()> write);
    // Waits until every save asked for so far is written (at once when none is pending).
    void Finish();
    bool pending() const;

    // The current runtime's saves; none without a runtime.
    static PageSaves* Current();

  private:
    struct Job {
        std::string what;
        std::function<engine::Status()> write;
    };
    void Run(std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool writing_ = false;
    std::jthread worker_;  // last: it stops and joins before the queue it reads goes
};

// Finishes the current runtime's pending saves, for a reader of the saved pages.
void FinishSaves();

}  // namespace colorpages
