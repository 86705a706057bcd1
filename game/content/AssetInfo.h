// One content-bundle request and its result. The record is shared, never copied: the caller, the download queue
// and, once its bundle is loaded, the bundle registry all hold the same object through a std::shared_ptr.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/content/Hash128.h"

// Where a request stands; the values are fixed.
enum class MyAssetBundleStatus : std::int32_t {
    NoError = 0,
    NoVersionCached = 1,
    HashNull = 2,
    NetworkError = 3,  // the HTTP source found the device offline
    Error = 4,         // the fetch failed
    Downloaded = 5,    // the bundle is loaded (or was registered already)
    Waiting = 6,       // not fetched yet, or the source ended without a result
};

// What a bundle holds, derived from its name (AssetBundleManager::GetCategoryFromAssetBundleName).
enum class AssetCategory : std::int32_t {
    None = 0,
    LanguagePack = 1,
    Speech = 2,
    MoreAppsBundle = 3,
    TWVideo = 4,
    JigsawPuzzleImages = 5,
    RealPuzzleImages = 6,
    RealPuzzleAudioImages = 7,
    CharacterPuzzleImages = 8,
    Rhymes = 9,
    NewModesImages = 10,
    NewModes = 11,
    Worksheets = 12,
    Certificates = 13,
    CharacterConnection = 14,
    Other = 15,
};

namespace game {
const char* MyAssetBundleStatusName(MyAssetBundleStatus status);
}  // namespace game

class AssetInfo {
  public:
    AssetInfo() = default;
    explicit AssetInfo(std::string name) : Name(std::move(name)) {}
    AssetInfo(const AssetInfo&) = delete;
    AssetInfo& operator=(const AssetInfo&) = delete;

    std::shared_ptr<const engine::Bundle> myAsset;  // the bundle once it is loaded
    std::string Name;                               // the key of the queue and the registry (case-sensitive)
    std::int32_t downloadPriority = 0;              // higher is fetched first
    float DownloadTotalSize = 0;                    // bytes, from the bundle's text manifest (HTTP source)
    float Progress = 0;                             // whole percent, 0 to 100
    MyAssetBundleStatus Status = MyAssetBundleStatus::Waiting;
    engine::Hash128 hashString;         // the bundle's version; all zero (invalid) until known
    std::string ErrorDesc;              // why an asset-pack fetch failed
    bool isBackgroundDownload = false;  // nobody waits on it: a lost connection is not reported

    // Carried for the record's other users; no request of the game sets them.
    bool isODRPatchBundle = false;
    bool isGameLanguage = false;
    bool isUseS3ForiOSPatch = false;
    bool isPatchBundleUpdate = false;
    std::optional<std::vector<std::uint8_t>> byteData;

    // Computed from the name on every read.
    AssetCategory Category() const;
    // The source tag of the category: "PlayAsset" (asset packs) or empty (the HTTP source).
    std::string URL() const;
};
