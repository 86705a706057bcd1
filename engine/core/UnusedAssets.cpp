/*
 * Keeps a table of release hooks by id and runs them all on request.
 */
#include "engine/core/UnusedAssets.h"

#include <map>

namespace engine {
namespace {

struct Hook {
    std::string name;
    UnusedAssets::Release release;
};

std::map<int, Hook>& Hooks() {
    static std::map<int, Hook> hooks;
    return hooks;
}

// Ids only count up and are not reused, so a stale id cannot remove another cache's hook.
int nextId = 1;

}  // namespace

int UnusedAssets::Register(std::string cacheName, Release release) {
    const int id = nextId++;
    Hooks().emplace(id, Hook{std::move(cacheName), std::move(release)});
    return id;
}

void UnusedAssets::Unregister(int id) {
    Hooks().erase(id);
}

std::vector<std::pair<std::string, std::size_t>> UnusedAssets::ReleaseAll() {
    std::vector<std::pair<std::string, std::size_t>> freed;
    // A copy: a release may register or unregister hooks.
    const std::map<int, Hook> hooks = Hooks();
    // Runs in id order, which is registration order. A hook without a function reports 0, and one
    // registered during the run waits for the next call.
    for (const auto& [id, hook] : hooks)
        freed.emplace_back(hook.name, hook.release ? hook.release() : 0);
    return freed;
}

}  // namespace engine
