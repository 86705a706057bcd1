// A loaded content bundle: a zip archive whose manifest lists every asset with its type and SHA-256.
// Opening checks the whole archive against its manifest; a bundle that does not match is refused.
// A bundle carries data only (pictures, sounds, text, bytes and data-only screen templates).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetType.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/Hash128.h"
#include "engine/core/Result.h"

namespace engine {

struct BundleAsset {
    std::string name;  // the file name, e.g. "dot.png"
    std::string path;  // the path inside the bundle, e.g. "pictures/dot.png"
    AssetType type = AssetType::Bytes;
    std::vector<std::uint8_t> bytes;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

// How far a bundle may inflate: a small archive can declare gigabytes of zeros, so the sizes its manifest lists are
// checked before anything is inflated, and entries are read in pieces that never pass what was declared.
struct BundleLimits {
    std::uint64_t maxAssetBytes = 256ull << 20;
    std::uint64_t maxTotalBytes = 512ull << 20;  // all assets together
};

class Bundle {
  public:
    // Reads and checks a bundle held in memory. With `expectedVersion` the manifest's version must equal it.
    // `label` names the bundle in error texts (its file or address).
    static Result<Bundle> Open(std::span<const std::uint8_t> zipBytes, std::optional<Hash128> expectedVersion = {},
                               std::string_view label = "bundle", const BundleLimits& limits = {});
    static Result<Bundle> OpenFile(const std::filesystem::path& file, std::optional<Hash128> expectedVersion = {});

    const std::string& name() const { return manifest_.name; }
    const Hash128& version() const { return version_; }
    const BundleManifest& manifest() const { return manifest_; }
    const std::vector<BundleAsset>& assets() const { return assets_; }

    // Finds an asset by name, ignoring letter case: its path ("pictures/dot.png"), its file name ("dot.png"),
    // or either without the last extension ("dot"). The first asset in path order whose type loads as `type`
    // wins; nullptr when there is none.
    const BundleAsset* Find(std::string_view name, AssetType type = AssetType::Bytes) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The paths of every asset, in path order.
    std::vector<std::string> GetAllAssetNames() const;
    // Every asset that loads as `type`, in path order ("load all audio clips of the bundle").
    std::vector<const BundleAsset*> LoadAllAssets(AssetType type) const;

    std::optional<std::string> LoadText(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view name) const;

  private:
    void BuildIndex();

    BundleManifest manifest_;
    Hash128 version_;
    std::vector<BundleAsset> assets_;
    std::unordered_map<std::string, std::vector<size_t>> index_;  // lower-case lookup key -> assets
};

}  // namespace engine
