// Packs a content folder (content/<bundle>/) into a bundle: a zip archive with a manifest of every file's
// type, size and SHA-256, plus the text manifest served beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/BundleManifest.h"
#include "engine/core/Result.h"

namespace engine {

struct PackedBundle {
    BundleManifest manifest;
    std::vector<std::uint8_t> bytes;  // the bundle file
    std::string textManifest;         // "<bundle>.manifest"
};

class BundlePacker {
  public:
    // Packs every file under `folder` (hidden files and folders skipped) into a bundle named after the folder.
    // Fails on an empty folder, an unreadable file, a path that cannot be stored or a template that is not XML.
    static Result<PackedBundle> Pack(const std::filesystem::path& folder);
    // Packs `folder` and writes "<outFolder>/<name>" and "<outFolder>/<name>.manifest" atomically.
    static Result<PackedBundle> PackToFolder(const std::filesystem::path& folder,
                                             const std::filesystem::path& outFolder);
};

}  // namespace engine
