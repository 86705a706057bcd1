// The store's asset-pack delivery, simulated: a named pack is fetched from a local packs folder (the packed
// bundles) with real progress over several frames, then checked, installed in the data folder and loaded.
// It follows the device flags: no network fails the download, carrier data waits for Wi-Fi until the user
// accepts the cellular-data confirmation, and too little free storage fails it.
//
// Requests advance once per frame of the running engine; read them from the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Bundle.h"

namespace engine {

enum class AssetDeliveryStatus { Pending, Retrieving, Available, Loading, Loaded, Failed, WaitingForWifi };

// 0 is no error; the others have names (AssetDeliveryErrorName).
enum class AssetDeliveryErrorCode {
    NoError = 0,
    AppUnavailable = 1,
    BundleUnavailable = 2,
    NetworkError = 3,
    AccessDenied = 4,
    InsufficientStorage = 5,
    InternalError = 6,
};

std::string_view AssetDeliveryErrorName(AssetDeliveryErrorCode code);
std::string_view AssetDeliveryStatusName(AssetDeliveryStatus status);

// One pack retrieval. Every read first catches up with the frames run since the last read.
class AssetPackRequest {
  public:
    const std::string& name() const { return name_; }
    bool IsDone();
    AssetDeliveryErrorCode Error();
    AssetDeliveryStatus Status();
    // 0..1: the share of the pack's bytes fetched so far.
    float DownloadProgress();
    // The loaded bundle once done without error, else null.
    std::shared_ptr<const Bundle> AssetBundle();
    std::uint64_t size() const { return size_; }

  private:
    friend class AssetPackDelivery;
    void CatchUp();
    void Step();
    void Fail(AssetDeliveryErrorCode code, const std::string& why);
    void StartFetch();

    std::string name_;
    std::filesystem::path packFile_;
    std::filesystem::path installedFile_;
    bool fromInstalled_ = false;
    long long frame_ = 0;  // the last frame this request has run
    AssetDeliveryStatus status_ = AssetDeliveryStatus::Pending;
    AssetDeliveryErrorCode error_ = AssetDeliveryErrorCode::NoError;
    bool done_ = false;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::ifstream input_;
    std::shared_ptr<const Bundle> bundle_;
};

// The answer to the cellular-data confirmation, given a few frames after it is shown.
class CellularDataConfirmation {
  public:
    bool IsDone();
    bool Error();     // it could not be shown (nothing waits for Wi-Fi) or the dialog failed
    bool Accepted();  // the user allowed downloads over carrier data

  private:
    friend class AssetPackDelivery;
    void CatchUp();
    long long dueFrame_ = 0;
    bool done_ = false;
    bool error_ = false;
    bool accepted_ = false;
    bool decided_ = false;
};

class AssetPackDelivery {
  public:
    static AssetPackDelivery& Instance();

    // Starts retrieving the bundle of the pack `name`.
    std::shared_ptr<AssetPackRequest> RetrieveAssetBundleAsync(const std::string& name);
    // Asks the user whether packs may download over carrier data.
    std::shared_ptr<CellularDataConfirmation> ShowCellularDataConfirmation();
    bool cellularDataApproved();

    // Where packs are fetched from: $COLOURING_PACKS, else the first folder of PackPlacesFor(the executable's
    // folder) that exists (the first of them when none does).
    std::filesystem::path packsFolder() const;
    // "bundles" beside the executable, PREFIX/share/colouring/bundles for PREFIX/bin, and "bundles" one folder
    // up (a build folder, whose programs sit in folders below it). Nothing is compiled in.
    static std::vector<std::filesystem::path> PackPlacesFor(const std::filesystem::path& executableFolder);
    static std::filesystem::path ExecutableFolder();
    void SetPacksFolder(std::filesystem::path folder) { packsFolder_ = std::move(folder); }
    // Simulated download speed (the device's `downloadKbps` from each new run on); a pack takes at least eight
    // frames whatever its size.
    // Sets the speed for the current run.
    void SetBytesPerSecond(std::uint64_t bytesPerSecond) {
        SyncWithRuntime();
        bytesPerSecond_ = bytesPerSecond;
    }
    std::uint64_t bytesPerFrame(std::uint64_t packSize) const;
    // Where fetched packs are installed: "AssetPacks" in the data folder.
    static std::filesystem::path InstalledFolder();

  private:
    friend class AssetPackRequest;
    friend class CellularDataConfirmation;
    // A new engine run starts with no approval and no requests.
    void SyncWithRuntime();
    bool AnyWaitingForWifi();

    unsigned long long runtimeId_ = 0;
    bool cellularApproved_ = false;
    std::filesystem::path packsFolder_;
    static constexpr std::uint64_t kDefaultBytesPerSecond = 8ull << 20;
    std::uint64_t bytesPerSecond_ = kDefaultBytesPerSecond;
    std::vector<std::weak_ptr<AssetPackRequest>> requests_;
};

}  // namespace engine
