/*
 * Checks how work gets hold of the shared raster thread pool, and that large memory blocks are
 * prepared and allocated without harm to their contents. The pool tests occupy it from another
 * thread or call it from a worker, and count the jobs that ran. The thread count is shared by the
 * whole process, so tests that change it save the old value first and put it back at the end.
 */
#include "engine/render/RasterWorkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <latch>
#include <thread>
#include <vector>

#include "engine/core/Worker.h"
#include "engine/render/FreshPages.h"

namespace {

TEST(RasterWorkers, TryRunGivesUpWhileAnotherThreadsWorkHoldsThePoolAndRunsAllOnceItIsFree) {
    const int before = engine::RasterWorkers::threadCount();
    engine::RasterWorkers::SetThreadCount(4);
    std::latch started(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::jthread holder([&] {
        engine::RasterWorkers::Run(2, [&](int i) {
            // Only job 0 waits, which is enough to keep this Run from finishing until the promise
            // is set.
            if (i == 0) {
                started.count_down();
                released.wait();
            }
        });
    });
    // Without this wait TryRun could get in before the holder has the pool.
    started.wait();
    std::atomic<int> ran{0};
    // This has to be a non-fatal check: returning here would destroy the holder first, and its
    // join would wait for a release that never comes.
    EXPECT_FALSE(engine::RasterWorkers::TryRun(3, [&](int) { ++ran; }));
    EXPECT_EQ(ran.load(), 0);
    release.set_value();
    holder.join();
    EXPECT_TRUE(engine::RasterWorkers::TryRun(3, [&](int) { ++ran; }));
    EXPECT_EQ(ran.load(), 3);
    engine::RasterWorkers::SetThreadCount(before);
}

TEST(RasterWorkers, AWorkersTryRunKeepsOffThePool) {
    const int before = engine::RasterWorkers::threadCount();
    engine::RasterWorkers::SetThreadCount(4);
    std::atomic<int> ran{0};
    // Starts as true, so the false expected below can only have come from the worker's own call.
    std::atomic<bool> tried{true};
    {
        engine::WorkerThread worker(
            "trying the pool", [&](std::stop_token) { tried = engine::RasterWorkers::TryRun(3, [&](int) { ++ran; }); });
    }  // joined here
    EXPECT_FALSE(tried.load());
    EXPECT_EQ(ran.load(), 0);
    engine::RasterWorkers::SetThreadCount(before);
}

TEST(FreshPages, PreparingPagesKeepsWhatTheBufferAndItsNeighboursHold) {
    // Odd edges, so the partial pages at both ends are other data's too; a written buffer, so any page the
    // preparation cleared would show.
    const int before = engine::RasterWorkers::threadCount();
    std::vector<std::uint8_t> block(3u << 20);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 7 + 3);
    for (int threads : {1, 4}) {
        engine::RasterWorkers::SetThreadCount(threads);
        // Covers the bytes from 1001 up to 2000 before the end, leaving a strip on each side that
        // must survive as well.
        engine::PreparePages(block.data() + 1001, block.size() - 3001);
        for (std::size_t i = 0; i < block.size(); ++i)
            ASSERT_EQ(block[i], static_cast<std::uint8_t>(i * 7 + 3)) << "byte " << i << ", " << threads << " threads";
    }
    engine::RasterWorkers::SetThreadCount(before);
}

TEST(FreshPages, LargeBlocksStartOnALargePageAndHoldEveryByteAskedFor) {
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    // The sizes step across the 2 MiB boundary and end at two and a half large pages; alignment is
    // only asked of those that fill at least one.
    for (const std::size_t bytes :
         {std::size_t{1}, std::size_t{4096}, kLargePage - 1, kLargePage, kLargePage + 1, 5 * kLargePage / 2}) {
        auto* block = static_cast<std::uint8_t*>(engine::AllocateLarge(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        if (bytes >= kLargePage)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargePage, 0u) << bytes;
        std::fill(block, block + bytes, std::uint8_t{7});
        EXPECT_EQ(std::count(block, block + bytes, std::uint8_t{7}), static_cast<std::ptrdiff_t>(bytes)) << bytes;
        engine::FreeLarge(block, bytes);
    }
}

}  // namespace
