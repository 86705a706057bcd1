// What a runtime keeps in its data folder from one run to the next (the preferences). The platform provides
// it; the runtime opens it as it starts, saves it at the end of each frame and once more as it ends, without
// knowing what it holds.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Result.h"

namespace engine {

class RuntimeStore {
  public:
    virtual ~RuntimeStore() = default;
    // Writes the store now; on failure the changes stay in memory and count as unsaved.
    virtual Status Save() = 0;
    // Writes the store when something changed since the last attempt.
    virtual Status SaveIfDirty() = 0;
    // Changes not yet in the data folder.
    virtual bool dirty() const = 0;
};

// Made by the platform: tidies what interrupted writes left in `dataFolder`, then opens the store there.
std::unique_ptr<RuntimeStore> OpenRuntimeStore(const std::filesystem::path& dataFolder);

}  // namespace engine
