// Work done outside the frame loop (a worker thread, a queued file write, a prefetch) that a routine can wait on.
// A fixed-step run settles the jobs a routine waits on before it looks at the routine's wait, so the routine sees
// them end on the same frame however busy the machine is; a windowed run never blocks a frame on them.
#pragma once

#include <chrono>

namespace engine {

class OutsideJob {
  public:
    using Deadline = std::chrono::steady_clock::time_point;
    virtual ~OutsideJob() = default;
    // Blocks until the job is done or `deadline` has passed; answers whether it is done. Main thread only.
    virtual bool Settle(Deadline deadline) const = 0;
};

}  // namespace engine
