// A small pool of threads that rasterize bands of rows side by side. Every pixel belongs to exactly one band
// and each band draws the triangles in order, so the picture is the same whatever the thread count.
#pragma once

#include <functional>

namespace engine {

class RasterWorkers {
  public:
    // Runs task(0) .. task(count - 1), spread over the pool and the calling thread; returns when all are done.
    // Called from inside a task, it runs the tasks there, one after another.
    static void Run(int count, const std::function<void(int)>& task);
    // As Run when the pool is free; when another thread's work holds it, or this is a worker's thread, runs
    // nothing and returns false. The pool is kept for the frames' drawing: background work never holds it up.
    static bool TryRun(int count, const std::function<void(int)>& task);
    // Calls part(begin, end) for bands of [0, count), each at least `leastPerBand` long (one per thread at most),
    // side by side when TryRun may use the pool, and once for all of [0, count) on the calling thread otherwise.
    // For passes whose parts are independent (rows of an image, pages of a buffer).
    static void ForBands(int count, int leastPerBand, const std::function<void(int, int)>& part);
    // True on a thread that is running tasks (work split further there would only wait for itself).
    static bool insideTask();
    // Threads drawing at once, the caller included (1: everything on the calling thread).
    static int threadCount();
    // For tests and benchmarks; at least 1. The default is the machine's cores, at most 8
    // ($COLOURING_RENDER_THREADS overrides it).
    static void SetThreadCount(int threads);
};

}  // namespace engine
