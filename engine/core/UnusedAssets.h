// Frees what the engine's caches keep although nothing uses it any more: each cache (pooled render targets, decoded
// sounds, rendered art) registers a release hook that frees what it holds for assets that are gone.
// Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class UnusedAssets {
  public:
    // Frees a cache's unused entries; gives how many went.
    using Release = std::function<std::size_t()>;
    // Returns an id for Unregister.
    static int Register(std::string cacheName, Release release);
    static void Unregister(int id);
    // Runs every release; gives each cache's name with the number of entries it freed.
    static std::vector<std::pair<std::string, std::size_t>> ReleaseAll();
};

}  // namespace engine
