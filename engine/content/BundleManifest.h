// The manifest stored inside every content bundle: its name, each asset's path, type, size and SHA-256,
// and the bundle's 128-bit version, which is the hash of all of that.
//
//   ColouringBundle 1
//   name sample_test
//   asset text 12 <sha256> hello.txt
//   asset texture 85 <sha256> pictures/dot.png
//   version <32 hex digits>
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetType.h"
#include "engine/content/Hash128.h"
#include "engine/core/Result.h"

namespace engine {

struct BundleManifestEntry {
    std::string path;  // relative path inside the bundle, "/"-separated
    AssetType type = AssetType::Bytes;
    std::uint64_t size = 0;
    std::string sha256;  // 64 lower-case hex digits
};

class BundleManifest {
  public:
    // The zip entry that holds the manifest.
    static constexpr std::string_view kEntryName = ".bundle-manifest";

    std::string name;
    std::vector<BundleManifestEntry> entries;  // sorted by path

    // The version this manifest's contents give (stable across runs and machines).
    Hash128 ComputeVersion() const;
    // The manifest text, ending with the version line.
    std::string Serialize() const;
    // Reads a manifest; fails when the text is malformed, a path is unsafe or repeated, or the version
    // line does not match the contents.
    static Result<BundleManifest> Parse(std::string_view text);
    // A path that stays inside the bundle: relative, "/"-separated, no "." or ".." parts, no backslash.
    static bool IsSafePath(std::string_view path);

  private:
    std::string Body() const;
};

}  // namespace engine
