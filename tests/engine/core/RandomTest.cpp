// Seeding every thread's random numbers at once, as --seed and headless runs do: the same seed gives the same
// numbers again, on the calling thread and on threads that draw later, and the game's shuffle follows it.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "game/core/helpers/ExtentionMenthods.h"

namespace {

std::vector<int> Draw(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(engine::Random::Range(0, 1000000));
    return values;
}

TEST(Random, TheSameSharedSeedGivesTheSameNumbersOnEveryThread) {
    engine::Random::SeedAll(42);
    const std::vector<int> first = Draw(8);
    engine::Random::SeedAll(42);
    EXPECT_EQ(Draw(8), first);

    engine::Random::SeedAll(42);
    std::vector<int> onWorker;
    std::thread worker([&] { onWorker = Draw(8); });
    worker.join();
    EXPECT_EQ(onWorker, first);
    EXPECT_EQ(engine::Random::sharedSeed(), 42u);

    engine::Random::SeedAll(43);
    EXPECT_NE(Draw(8), first);
}

TEST(Random, TheShuffleFollowsTheSharedSeed) {
    auto shuffled = [] {
        std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        ExtentionMenthods::Shuffle(items);
        return items;
    };
    engine::Random::SeedAll(5);
    const auto once = shuffled();
    engine::Random::SeedAll(5);
    EXPECT_EQ(shuffled(), once);
}

}  // namespace
