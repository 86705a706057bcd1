// Actions posted from any thread and run on the main thread once a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
  public:
    // Thread-safe.
    void Post(std::function<void()> action);
    // Runs everything posted so far. The queue is swapped out under the lock and the actions run unlocked,
    // each guarded, so an action may post again (it runs on the next drain).
    void Drain();
    size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
