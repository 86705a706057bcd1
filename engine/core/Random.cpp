#include "engine/core/Random.h"

#include <atomic>

namespace engine {
namespace {

// A seed for every thread, set by SeedAll; each thread's generator takes it at its next use.
std::atomic<std::uint64_t> seedState{0};  // the seed in the low 32 bits, a generation count above
std::atomic<bool> seeded{false};

}  // namespace

std::mt19937& Random::Generator() {
    struct PerThread {
        std::mt19937 generator{std::random_device{}()};
        std::uint64_t taken = ~std::uint64_t{0};
    };
    thread_local PerThread mine;
    if (seeded.load(std::memory_order_acquire)) {
        const std::uint64_t shared = seedState.load(std::memory_order_acquire);
        if (shared != mine.taken) {
            mine.generator.seed(static_cast<std::uint32_t>(shared));
            mine.taken = shared;
        }
    }
    return mine.generator;
}

void Random::SeedAll(std::uint32_t seed) {
    static std::atomic<std::uint64_t> generation{0};
    const std::uint64_t next = ((generation.fetch_add(1) + 1) << 32) | seed;
    seedState.store(next, std::memory_order_release);
    seeded.store(true, std::memory_order_release);
    Generator();  // the calling thread at once
}

std::optional<std::uint32_t> Random::sharedSeed() {
    if (!seeded.load(std::memory_order_acquire))
        return std::nullopt;
    return static_cast<std::uint32_t>(seedState.load(std::memory_order_acquire));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive)
        return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

}  // namespace engine
