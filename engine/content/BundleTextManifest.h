// The text manifest served beside each bundle file ("<bundle>.manifest"): a download reads the bundle's
// 128-bit version from line 6, its size in bytes from line 11 and the bundle file's SHA-256 from line 12,
// each as the part after the first ":" with spaces trimmed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/BundleManifest.h"
#include "engine/content/Hash128.h"
#include "engine/core/Result.h"

namespace engine {

class BundleTextManifest {
  public:
    static constexpr int kVersionLine = 6;
    static constexpr int kSizeLine = 11;
    static constexpr int kSha256Line = 12;

    Hash128 version;
    std::uint64_t size = 0;
    std::string sha256;  // of the bundle file, 64 lower-case hex digits

    // The manifest text for a packed bundle (its inner manifest and its file bytes).
    static std::string Write(const BundleManifest& manifest, std::span<const std::uint8_t> bundleBytes);
    // Reads the three values back; fails when "ManifestFileVersion" is missing or a value does not parse.
    static Result<BundleTextManifest> Parse(std::string_view text);
    // The part of line `number` (from 1) after its first ":", spaces trimmed; nullopt when there is no such line.
    static std::optional<std::string> LineValue(std::string_view text, int number);
};

}  // namespace engine
