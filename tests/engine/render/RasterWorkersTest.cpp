#include "engine/render/RasterWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <latch>
#include <thread>
#include <vector>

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
            if (i == 0) {
                started.count_down();
                released.wait();
            }
        });
    });
    started.wait();
    std::atomic<int> ran{0};
    EXPECT_FALSE(engine::RasterWorkers::TryRun(3, [&](int) { ++ran; }));
    EXPECT_EQ(ran.load(), 0);
    release.set_value();
    holder.join();
    EXPECT_TRUE(engine::RasterWorkers::TryRun(3, [&](int) { ++ran; }));
    EXPECT_EQ(ran.load(), 3);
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
        engine::PreparePages(block.data() + 1001, block.size() - 3001);
        for (std::size_t i = 0; i < block.size(); ++i)
            ASSERT_EQ(block[i], static_cast<std::uint8_t>(i * 7 + 3)) << "byte " << i << ", " << threads << " threads";
    }
    engine::RasterWorkers::SetThreadCount(before);
}

}  // namespace
