// Random numbers: one generator per thread, seedable for deterministic tests.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Random {
  public:
    // The calling thread's generator.
    static std::mt19937& Generator();
    // Seeds the calling thread's generator.
    static void Seed(std::uint32_t seed) { Generator().seed(seed); }
    // Seeds every thread's generator with `seed`: the calling thread's at once, the others at their next use.
    static void SeedAll(std::uint32_t seed);
    // The seed of the last SeedAll; none before one.
    static std::optional<std::uint32_t> sharedSeed();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
