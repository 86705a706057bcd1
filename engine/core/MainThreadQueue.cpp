/*
 * Runs actions in posting order on whichever thread calls Drain; pending() counts what is still
 * queued, so a batch already swapped out by Drain no longer shows in it.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Guard.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(actions_);
    }
    for (auto& action : ready)
        Guarded("MainThreadQueue", "action", action);
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

}  // namespace engine
