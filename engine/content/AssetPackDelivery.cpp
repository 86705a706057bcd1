/*
 * Runs each pack download as a state machine without a thread or timer: when a request is read, it
 * takes one step for each engine frame that has passed. It moves from Pending through Retrieving,
 * Available and Loading to Loaded, may rest in WaitingForWifi, and can end in Failed; an installed
 * pack goes straight from Pending to Loading. The single AssetPackDelivery holds what requests
 * share, the download speed and the carrier-data approval, and CellularDataConfirmation grants
 * that approval. SyncWithRuntime has to run before this shared state is used, because it resets it
 * when the engine run changes.
 */
#include "engine/content/AssetPackDelivery.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Reachability.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Storage.h"

namespace engine {
namespace {

constexpr int kConfirmationFrames = 30;  // the user takes half a second to answer
constexpr std::uint64_t kMinimumFrames = 8;

// Without a running engine the frame is 0, so a request made then stays Pending until an engine
// runs.
long long CurrentFrame() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->clock().frameCount : 0;
}

// The name is joined to both the packs folder and the install folder, so it must be a single plain
// file name: "room1" passes, while "", "..", ".tmp" and "a/b" are refused.
bool IsPackName(const std::string& name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

// There is no default case, so a compiler that warns about switches can point out a new code
// without a name; a value outside the enum falls through to "InternalError".
std::string_view AssetDeliveryErrorName(AssetDeliveryErrorCode code) {
    switch (code) {
        case AssetDeliveryErrorCode::NoError:
            return "NoError";
        case AssetDeliveryErrorCode::AppUnavailable:
            return "AppUnavailable";
        case AssetDeliveryErrorCode::BundleUnavailable:
            return "BundleUnavailable";
        case AssetDeliveryErrorCode::NetworkError:
            return "NetworkError";
        case AssetDeliveryErrorCode::AccessDenied:
            return "AccessDenied";
        case AssetDeliveryErrorCode::InsufficientStorage:
            return "InsufficientStorage";
        case AssetDeliveryErrorCode::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

std::string_view AssetDeliveryStatusName(AssetDeliveryStatus status) {
    switch (status) {
        case AssetDeliveryStatus::Pending:
            return "Pending";
        case AssetDeliveryStatus::Retrieving:
            return "Retrieving";
        case AssetDeliveryStatus::Available:
            return "Available";
        case AssetDeliveryStatus::Loading:
            return "Loading";
        case AssetDeliveryStatus::Loaded:
            return "Loaded";
        case AssetDeliveryStatus::Failed:
            return "Failed";
        case AssetDeliveryStatus::WaitingForWifi:
            return "WaitingForWifi";
    }
    return "Failed";
}

// --- AssetPackRequest -------------------------------------------------------------------------

bool AssetPackRequest::IsDone() {
    CatchUp();
    return done_;
}

AssetDeliveryErrorCode AssetPackRequest::Error() {
    CatchUp();
    return error_;
}

AssetDeliveryStatus AssetPackRequest::Status() {
    CatchUp();
    return status_;
}

float AssetPackRequest::DownloadProgress() {
    CatchUp();
    // An installed pack has no byte count to report and jumps from 0 to 1. The Loaded test is also
    // needed for downloads, because loading empties bytes_ and the division below would fall back
    // to 0.
    if (fromInstalled_ || status_ == AssetDeliveryStatus::Loaded)
        return status_ == AssetDeliveryStatus::Loaded ? 1.f : 0.f;
    // The size is unknown until the Pending step has found the pack file, so this also guards the
    // division.
    if (size_ == 0)
        return 0;
    return static_cast<float>(static_cast<double>(bytes_.size()) / static_cast<double>(size_));
}

std::shared_ptr<const Bundle> AssetPackRequest::AssetBundle() {
    CatchUp();
    return bundle_;
}

// Steps once for each frame missed, however often the request is read within a frame: created on
// frame 10 and first read on frame 13, it steps three times. The sync comes first because Step
// uses the approval and the speed of the current run.
void AssetPackRequest::CatchUp() {
    AssetPackDelivery::Instance().SyncWithRuntime();
    long long now = CurrentFrame();
    while (!done_ && frame_ < now) {
        ++frame_;
        Step();
    }
}

// Ends the request for good: done_ stops the loop in CatchUp, and the partial download is dropped,
// so progress reads 0 afterwards.
void AssetPackRequest::Fail(AssetDeliveryErrorCode code, const std::string& why) {
    Log::Error("AssetPackDelivery", name_, AssetDeliveryErrorName(code), why);
    status_ = AssetDeliveryStatus::Failed;
    error_ = code;
    done_ = true;
    bytes_.clear();
    input_.close();
}

void AssetPackRequest::StartFetch() {
    input_.close();
    // Closing a stream that is not open sets its fail bit, so the state is cleared before the file
    // is opened.
    input_.clear();
    input_.open(packFile_, std::ios::binary);
    if (!input_)
        return Fail(AssetDeliveryErrorCode::BundleUnavailable, "cannot read " + packFile_.string());
    bytes_.clear();
    bytes_.reserve(static_cast<size_t>(size_));
    status_ = AssetDeliveryStatus::Retrieving;
}

void AssetPackRequest::Step() {
    AssetPackDelivery& delivery = AssetPackDelivery::Instance();
    const NetworkReachability network = Reachability::Current();
    switch (status_) {
        case AssetDeliveryStatus::Pending: {
            std::error_code ec;
            // The installed copy is tried before the network and storage checks, so an installed
            // pack loads even when the device is offline.
            if (fs::is_regular_file(installedFile_, ec)) {
                fromInstalled_ = true;
                status_ = AssetDeliveryStatus::Loading;
                return;
            }
            if (!fs::is_regular_file(packFile_, ec))
                return Fail(AssetDeliveryErrorCode::BundleUnavailable,
                            "no pack in " + packFile_.parent_path().string());
            size_ = fs::file_size(packFile_, ec);
            if (network == NetworkReachability::NotReachable)
                return Fail(AssetDeliveryErrorCode::NetworkError, "the device has no network");
            // Free space that cannot be determined does not stop the download; a pack that fits
            // exactly is accepted.
            auto available = Storage::AvailableBytes(AssetPackDelivery::InstalledFolder());
            if (available && *available < size_)
                return Fail(AssetDeliveryErrorCode::InsufficientStorage,
                            "needs " + std::to_string(size_) + " bytes, " + std::to_string(*available) + " free");
            if (network == NetworkReachability::ReachableViaCarrierDataNetwork && !delivery.cellularApproved_) {
                Log::Info("AssetPackDelivery", name_, "waiting for Wi-Fi");
                status_ = AssetDeliveryStatus::WaitingForWifi;
                return;
            }
            return StartFetch();
        }
        case AssetDeliveryStatus::WaitingForWifi:
            // Losing the network altogether while waiting is not an error here; the request just
            // keeps waiting. If carrier data was approved, it leaves this state anyway, and the
            // next Retrieving step reports the lost connection.
            if (network == NetworkReachability::ReachableViaLocalAreaNetwork || delivery.cellularApproved_) {
                // No bytes yet means that the pack file may never have been opened, as when the
                // wait began in Pending. Otherwise input_ is still open at the right offset and
                // reading simply continues.
                if (bytes_.empty())
                    return StartFetch();
                status_ = AssetDeliveryStatus::Retrieving;  // a paused download goes on where it stopped
            }
            return;
        case AssetDeliveryStatus::Retrieving: {
            if (network == NetworkReachability::NotReachable)
                return Fail(AssetDeliveryErrorCode::NetworkError, "the connection was lost");
            if (network == NetworkReachability::ReachableViaCarrierDataNetwork && !delivery.cellularApproved_) {
                status_ = AssetDeliveryStatus::WaitingForWifi;
                return;
            }
            // The chunk is capped at what is left, so the last one lands exactly on size_ and the
            // equality test below ends the download. With 80000 bytes and 10000 a frame, the
            // eighth chunk completes it.
            std::uint64_t chunk = std::min<std::uint64_t>(delivery.bytesPerFrame(size_), size_ - bytes_.size());
            size_t old = bytes_.size();
            bytes_.resize(old + chunk);
            input_.read(reinterpret_cast<char*>(bytes_.data() + old), static_cast<std::streamsize>(chunk));
            // A short read means the file no longer holds the size measured in Pending.
            if (static_cast<std::uint64_t>(input_.gcount()) != chunk)
                return Fail(AssetDeliveryErrorCode::InternalError, "the pack file changed while it was read");
            if (bytes_.size() == size_) {
                input_.close();
                status_ = AssetDeliveryStatus::Available;
            }
            return;
        }
        case AssetDeliveryStatus::Available:
            status_ = AssetDeliveryStatus::Loading;
            return;
        case AssetDeliveryStatus::Loading: {
            if (fromInstalled_) {
                // The installed file passes through the same manifest and hash checks as a
                // download, so damage on disk is noticed here.
                auto bundle = Bundle::OpenFile(installedFile_);
                if (!bundle) {
                    std::error_code ec;
                    fs::remove(installedFile_, ec);  // a damaged install is fetched again next time
                    return Fail(AssetDeliveryErrorCode::InternalError, bundle.error());
                }
                bundle_ = std::make_shared<Bundle>(std::move(bundle.value()));
            } else {
                // Nothing of a pack that fails its check is installed.
                auto bundle = Bundle::Open(bytes_, std::nullopt, name_);
                if (!bundle)
                    return Fail(AssetDeliveryErrorCode::InternalError, bundle.error());
                // The file is written only after the check above and before bundle_ is set, so a
                // failed write leaves the request without a bundle. Whatever the cause of that
                // failure, it is reported as InsufficientStorage.
                if (engine::Status s = WriteFileAtomic(installedFile_, bytes_); !s)
                    return Fail(AssetDeliveryErrorCode::InsufficientStorage, s.error());
                bundle_ = std::make_shared<Bundle>(std::move(bundle.value()));
            }
            // The bundle keeps its own inflated copy of each asset, so the archive bytes can go.
            // clear() alone would keep the memory allocated, hence shrink_to_fit.
            bytes_.clear();
            bytes_.shrink_to_fit();
            status_ = AssetDeliveryStatus::Loaded;
            done_ = true;
            Log::Info("AssetPackDelivery", name_, "loaded", fromInstalled_ ? "(installed)" : "(downloaded)");
            return;
        }
        case AssetDeliveryStatus::Loaded:
        case AssetDeliveryStatus::Failed:
            return;
    }
}

// --- CellularDataConfirmation -------------------------------------------------------------------

bool CellularDataConfirmation::IsDone() {
    CatchUp();
    return done_;
}

bool CellularDataConfirmation::Error() {
    CatchUp();
    return error_;
}

bool CellularDataConfirmation::Accepted() {
    CatchUp();
    return accepted_;
}

// Runs only from the three getters, so an acceptance reaches waiting downloads at the first read
// on or after dueFrame_, not by itself when that frame comes.
void CellularDataConfirmation::CatchUp() {
    AssetPackDelivery& delivery = AssetPackDelivery::Instance();
    delivery.SyncWithRuntime();
    if (done_ || CurrentFrame() < dueFrame_)
        return;
    done_ = true;
    // The outcome was already fixed when the confirmation was created, so the device's answer is
    // not consulted.
    if (decided_)
        return;
    Runtime* runtime = Runtime::TryCurrent();
    const std::string answer = runtime ? runtime->device().cellularConfirmation : "accept";
    // Any answer other than "fail" and "accept" counts as declined: done, with neither error_ nor
    // accepted_ set.
    if (answer == "fail") {
        error_ = true;
    } else if (answer == "accept") {
        accepted_ = true;
        delivery.cellularApproved_ = true;
    }
    Log::Info("AssetPackDelivery", "cellular-data confirmation",
              error_      ? "failed"
              : accepted_ ? "accepted"
                          : "declined");
}

// --- AssetPackDelivery ---------------------------------------------------------------------------

AssetPackDelivery& AssetPackDelivery::Instance() {
    static AssetPackDelivery delivery;
    return delivery;
}

// Compares the engine's instance id with the last one seen, 0 standing for no engine, and does
// nothing while they match. Dropping requests_ does not destroy requests, as it holds weak
// pointers. A folder given to SetPacksFolder survives the change, whereas a speed given to
// SetBytesPerSecond does not.
void AssetPackDelivery::SyncWithRuntime() {
    Runtime* runtime = Runtime::TryCurrent();
    unsigned long long id = runtime ? runtime->instanceId() : 0;
    if (id == runtimeId_)
        return;
    runtimeId_ = id;
    cellularApproved_ = false;
    requests_.clear();
    const std::optional<double> kbps = runtime ? runtime->device().downloadKbps : std::nullopt;
    // For example, 500 kbps becomes 512000 bytes per second, which bytesPerFrame turns into 8533
    // bytes a frame.
    bytesPerSecond_ = kbps ? static_cast<std::uint64_t>(*kbps * 1024) : kDefaultBytesPerSecond;
}

bool AssetPackDelivery::cellularDataApproved() {
    SyncWithRuntime();
    return cellularApproved_;
}

// A folder set by SetPacksFolder comes before everything else, and an empty environment variable
// counts as unset. If the executable's folder is unknown, the result is "bundles" relative to the
// working directory.
std::filesystem::path AssetPackDelivery::packsFolder() const {
    if (!packsFolder_.empty())
        return packsFolder_;
    if (const char* env = std::getenv("COLOURING_PACKS"); env && *env)
        return env;
    const std::vector<std::filesystem::path> places = PackPlacesFor(ExecutableFolder());
    for (const auto& place : places) {
        std::error_code ec;
        if (std::filesystem::is_directory(place, ec))
            return place;
    }
    return places.empty() ? std::filesystem::path("bundles") : places.front();
}

std::vector<std::filesystem::path> AssetPackDelivery::PackPlacesFor(const std::filesystem::path& executableFolder) {
    if (executableFolder.empty())
        return {};
    return {
        executableFolder / "bundles",                                // beside the executable
        executableFolder.parent_path() / "share/colouring/bundles",  // an installed game: PREFIX/bin/colouring
        executableFolder.parent_path() / "bundles",                  // a build folder: its programs sit one below
    };
}

std::filesystem::path AssetPackDelivery::ExecutableFolder() {
    char exe[4096];
    // readlink does not terminate the text, so one byte of the buffer is kept free for the zero
    // written below.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return {};
    exe[n] = 0;
    return std::filesystem::path(exe).parent_path();
}

// Takes the smaller of the bandwidth and an eighth of the pack, rounded up so that a remainder
// does not cost a ninth frame. At the default speed the bandwidth is 139810 bytes a frame: an
// 80000-byte pack moves 10000 a frame and takes 8 frames, a 10 MiB pack takes 76. The floor of 1
// keeps a download moving at very low speeds.
std::uint64_t AssetPackDelivery::bytesPerFrame(std::uint64_t packSize) const {
    std::uint64_t bandwidth = std::max<std::uint64_t>(1, bytesPerSecond_ / 60);
    std::uint64_t share = (packSize + kMinimumFrames - 1) / kMinimumFrames;
    return std::max<std::uint64_t>(1, std::min(bandwidth, share));
}

std::filesystem::path AssetPackDelivery::InstalledFolder() {
    if (Runtime* runtime = Runtime::TryCurrent())
        return runtime->dataFolder() / "AssetPacks";
    return std::filesystem::temp_directory_path() / "colouring-asset-packs";
}

std::shared_ptr<AssetPackRequest> AssetPackDelivery::RetrieveAssetBundleAsync(const std::string& name) {
    SyncWithRuntime();
    auto request = std::shared_ptr<AssetPackRequest>(new AssetPackRequest());
    request->name_ = name;
    // Starting from the current frame means that the first step happens on the next one, so the
    // caller first sees a valid request as Pending.
    request->frame_ = CurrentFrame();
    if (!IsPackName(name)) {
        request->Fail(AssetDeliveryErrorCode::BundleUnavailable, "not a pack name");
        return request;
    }
    // Both paths are fixed now; a later SetPacksFolder affects only later requests.
    request->packFile_ = packsFolder() / name;
    request->installedFile_ = InstalledFolder() / name;
    Log::Info("AssetPackDelivery", "retrieving", name, "from", request->packFile_.parent_path().string());
    // Requests that their callers have let go are pruned here, which keeps the list from growing
    // during a long run.
    std::erase_if(requests_, [](const std::weak_ptr<AssetPackRequest>& r) { return r.expired(); });
    requests_.push_back(request);
    return request;
}

// Looks at the states as last stored, so callers must let the requests catch up first.
bool AssetPackDelivery::AnyWaitingForWifi() {
    for (auto& weak : requests_)
        if (auto r = weak.lock(); r && !r->done_ && r->status_ == AssetDeliveryStatus::WaitingForWifi)
            return true;
    return false;
}

std::shared_ptr<CellularDataConfirmation> AssetPackDelivery::ShowCellularDataConfirmation() {
    // This has to come before the loop below: each CatchUp syncs too, and clearing requests_ in
    // the middle of that loop would invalidate its iterators.
    SyncWithRuntime();
    auto confirmation = std::shared_ptr<CellularDataConfirmation>(new CellularDataConfirmation());
    confirmation->dueFrame_ = CurrentFrame() + kConfirmationFrames;
    // Only a download that waits for Wi-Fi can ask; otherwise the call fails on the next frame.
    for (auto& weak : requests_)
        if (auto r = weak.lock())
            r->CatchUp();
    if (!AnyWaitingForWifi()) {
        confirmation->dueFrame_ = CurrentFrame() + 1;
        confirmation->decided_ = true;
        confirmation->error_ = true;
        Log::Warning("AssetPackDelivery", "cellular-data confirmation: no download waits for Wi-Fi");
    } else {
        Log::Info("AssetPackDelivery", "cellular-data confirmation shown");
    }
    return confirmation;
}

}  // namespace engine
