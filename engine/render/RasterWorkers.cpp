/*
 * Runs numbered tasks on a lazily started set of threads together with the calling thread.
 * Dispatch holds runMutex_ for the whole of a pooled job, so such jobs run one at a time, while
 * mutex_ guards the job's fields. A new generation_ wakes the sleeping threads, they and the
 * caller draw indices from next_ in Work, and pending_ reaching 0 releases the caller. Work split
 * again inside a task runs on the spot.
 */
#include "engine/render/RasterWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Worker.h"

namespace engine {
namespace {

// Lets Dispatch recognise a nested call, which would otherwise wait for the runMutex_ its own job
// holds.
thread_local bool tInsideTask = false;

// Marks this thread as running tasks for as long as it lives.
struct InsideTask {
    // Restored on exit rather than cleared, so a nested Dispatch leaves the outer task still
    // marked.
    bool before = tInsideTask;
    InsideTask() { tInsideTask = true; }
    ~InsideTask() { tInsideTask = before; }
};

class Pool {
  public:
    Pool() {
        int threads = static_cast<int>(std::thread::hardware_concurrency());
        if (const char* env = std::getenv("COLOURING_RENDER_THREADS"))
            threads = std::atoi(env);
        // A core count reported as 0, or a variable that atoi reads as 0, ends as 1 thread.
        wanted_ = std::clamp(threads, 1, 8);
    }
    ~Pool() { Stop(); }

    int threads() const { return wanted_; }
    void SetThreads(int threads) {
        // Waits for a running job to end before joining threads; the next pooled job starts the
        // new number.
        std::lock_guard run(runMutex_);
        Stop();
        wanted_ = std::max(1, threads);
    }

    void Run(int count, const std::function<void(int)>& task) { Dispatch(count, task, true); }
    bool TryRun(int count, const std::function<void(int)>& task) { return Dispatch(count, task, false); }

  private:
    // Runs the tasks, waiting for the pool when another thread's work holds it or, unless `waitForPool`, giving up
    // then without running any.
    bool Dispatch(int count, const std::function<void(int)>& task, bool waitForPool) {
        if (count <= 0)
            return true;
        InsideTask inside;
        if (inside.before || count == 1) {
            for (int i = 0; i < count; ++i)
                task(i);
            return true;
        }
        std::unique_lock run(runMutex_, std::defer_lock);
        if (waitForPool)
            run.lock();
        else if (!run.try_lock())
            return false;
        if (wanted_ <= 1) {
            for (int i = 0; i < count; ++i)
                task(i);
            return true;
        }
        Start();
        {
            std::lock_guard lock(mutex_);
            task_ = &task;
            count_ = count;
            next_ = 0;
            pending_ = count;
            ++generation_;
        }
        wake_.notify_all();
        Work();
        std::unique_lock lock(mutex_);
        // An empty queue is not enough to return: other threads may still be inside their last
        // tasks, using the caller's `task` by pointer.
        done_.wait(lock, [&] { return pending_ == 0; });
        // A thread that wakes late finds no task in Work and goes back to waiting.
        task_ = nullptr;
        return true;
    }

    void Start() {
        if (!workers_.empty())
            return;
        stopping_ = false;
        // The caller is the remaining thread: wanted_ = 4 starts 3.
        for (int i = 1; i < wanted_; ++i)
            workers_.emplace_back([this] { Loop(); });
    }
    void Stop() {
        {
            // Set under the mutex so that a thread between testing its condition and falling
            // asleep cannot miss the wake-up.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : workers_)
            t.join();
        workers_.clear();
    }
    void Loop() {
        InsideTask inside;
        long long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
            }
            Work();
        }
    }
    // Takes tasks until none are left.
    void Work() {
        for (;;) {
            const std::function<void(int)>* task;
            int i;
            {
                // The index is taken with the task, so it always belongs to the job still running.
                std::lock_guard lock(mutex_);
                if (!task_ || next_ >= count_)
                    return;
                task = task_;
                i = next_++;
            }
            (*task)(i);
            std::lock_guard lock(mutex_);
            if (--pending_ == 0)
                done_.notify_all();
        }
    }

    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> workers_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int pending_ = 0;
    long long generation_ = 0;
    bool stopping_ = false;
    int wanted_ = 1;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void RasterWorkers::Run(int count, const std::function<void(int)>& task) {
    ThePool().Run(count, task);
}

bool RasterWorkers::TryRun(int count, const std::function<void(int)>& task) {
    return !WorkerThread::OnWorker() && ThePool().TryRun(count, task);
}

void RasterWorkers::ForBands(int count, int leastPerBand, const std::function<void(int, int)>& part) {
    // Rounding down keeps every band long enough: 100 items, at least 30 each, give 3 bands (given
    // 3 threads), [0, 33), [33, 66) and [66, 100). A count below the least gives 1.
    const int bands = std::clamp(count / std::max(1, leastPerBand), 1, threadCount());
    if (bands > 1 && TryRun(bands, [&](int band) { part(count * band / bands, count * (band + 1) / bands); }))
        return;
    part(0, count);
}

int RasterWorkers::threadCount() {
    return ThePool().threads();
}

bool RasterWorkers::insideTask() {
    return tInsideTask;
}

void RasterWorkers::SetThreadCount(int threads) {
    ThePool().SetThreads(threads);
}

}  // namespace engine
