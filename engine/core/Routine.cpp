/*
 * Moves control between a coroutine and the one it awaits, keeping the entry's leaf on the
 * innermost one, which is the handle the frame loop resumes.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // A stopped entry never goes back to its caller: the noop handle returns control to whoever
    // resumed the leaf.
    if (promise.parent && promise.entry && !promise.entry->stopped) {
        promise.entry->leaf = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception", "in a timed sequence:", e.what());
    } catch (...) {
        Log::Error("Exception", "in a timed sequence:", "(unknown)");
    }
    // Stops the whole chain, not just this child, since FinalAwaiter resumes no parent of a
    // stopped entry.
    if (entry)
        entry->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    auto& promise = handle_.promise();
    promise.parent = caller;
    promise.entry = caller.promise().entry;
    caller.promise().wait = RoutineWait{};
    // RoutineReady never reports a Child wait as ready, so only the child's end wakes the caller.
    caller.promise().wait.kind = RoutineWait::Kind::Child;
    if (promise.entry)
        promise.entry->leaf = handle_;
    return handle_;
}

namespace detail {
long long CurrentFrame() {
    return Runtime::Current().clock().frameCount;
}
double CurrentGameTime() {
    return Runtime::Current().clock().time;
}
double CurrentRealTime() {
    return Runtime::Current().clock().realtimeSinceStartup;
}
}  // namespace detail

}  // namespace engine
