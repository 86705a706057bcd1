// Random numbers: one generator per thread, seedable for deterministic tests.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    // The calling thread's generator.
    static std::mt19937& Generator();
    // Seeds the calling thread's generator.
    static void Seed(std::uint32_t seed) { Generator().seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
