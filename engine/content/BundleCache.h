// The bundle cache in the data folder: downloaded bundles kept by address and 128-bit version.
//
//   <data>/BundleCache/<address key>/<version>/bundle   the bundle file
//   <data>/BundleCache/<address key>/<version>/address  the full address it came from
//
// The address key is the address with every character other than letters, digits, "-", "." and "_" replaced by
// "_", so a key ends with the bundle's name. A bundle is checked before anything of it is written.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/content/Hash128.h"
#include "engine/core/Result.h"

namespace engine {

class BundleCache {
  public:
    explicit BundleCache(std::filesystem::path root) : root_(std::move(root)) {}
    // The cache of the running game: "BundleCache" in the runtime's data folder.
    static BundleCache ForCurrentRuntime();

    const std::filesystem::path& root() const { return root_; }
    // The cache folders, first the one written to (there is one).
    std::vector<std::filesystem::path> cachePaths() const { return {root_}; }
    // The cache is usable at once; kept for callers that wait for it.
    bool ready() const { return true; }

    static std::string AddressKey(std::string_view address);
    std::filesystem::path VersionFolder(std::string_view address, const Hash128& version) const;

    bool IsVersionCached(std::string_view address, const Hash128& version) const;
    // The versions held for an address, in listing order.
    std::vector<Hash128> CachedVersions(std::string_view address) const;

    // Opens the cached copy and checks it again; a copy that fails the check is removed from the cache.
    Result<std::shared_ptr<const Bundle>> Load(std::string_view address, const Hash128& version) const;
    // Checks `bytes` as a bundle of `version` and, only when it passes, stores it. Gives the opened bundle.
    Result<std::shared_ptr<const Bundle>> Store(std::string_view address, const Hash128& version,
                                                std::span<const std::uint8_t> bytes) const;
    Status Remove(std::string_view address, const Hash128& version) const;
    // Removes every cached bundle.
    Status Clear() const;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
