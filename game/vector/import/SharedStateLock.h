// The vector import keeps working values in class-wide storage (transform parser, curve subdivision, ellipse
// outline, polygon steps), so only one import or build may run at a time in the process. Every step that uses
// that storage holds this lock for its whole run; a second step waits until the first has ended.
#pragma once

#include <mutex>

namespace PinseloPro::Vectrine {

class SharedStateLock {
  public:
    SharedStateLock();
    ~SharedStateLock();
    SharedStateLock(const SharedStateLock&) = delete;
    SharedStateLock& operator=(const SharedStateLock&) = delete;

    // True while some thread holds the lock (for checks and tests).
    static bool IsHeld();

  private:
    std::unique_lock<std::mutex> lock_;
};

}  // namespace PinseloPro::Vectrine
