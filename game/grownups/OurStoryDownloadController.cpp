/*
 * Fetches the story video once and keeps it as a file. SetPaths() settles the file's place on
 * waking, StartVideoDownloading() subscribes to finished bundles and queues the request,
 * OnBundleFinished() picks the video bytes out of the result, and WriteVideo() stores them on a
 * worker. The flag writing_ spans the whole write and turns away new requests and further finished
 * bundles meanwhile.
 */
#include "game/grownups/OurStoryDownloadController.h"

#include <filesystem>
#include <system_error>

#include "engine/content/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/platform/FileSystem.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/GrownUpsLinks.h"
#include "game/grownups/ShopController.h"

using game::GrownUpsLinks;

namespace {
constexpr const char* kLabel = "OurStoryDownloadController";
}

void OurStoryDownloadController::Awake() {
    if (!Instance)
        Instance = this;
    SetPaths(GameUIController::PersistentPath());
}

void OurStoryDownloadController::OnDestroy() {
    // A second component never took the Instance slot in Awake(), so its destruction must leave
    // the first one registered.
    if (Instance.get() == this)
        Instance = nullptr;
}

void OurStoryDownloadController::OnDisable() {
    // The subscription and its flag go together; if listening_ stayed true, a later
    // StartVideoDownloading() would queue the bundle with nobody listening for it.
    finished_ = {};
    listening_ = false;
}

void OurStoryDownloadController::SetPaths(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    const fs::path now = fs::path(dataFolder) / kFileName;
    const fs::path old = fs::path(dataFolder) / kOldFileName;
    // With an error code passed in, these file calls report failure through it instead of
    // throwing.
    std::error_code error;
    if (fs::exists(old, error)) {
        if (fs::exists(now, error)) {
            // Both: the newer name is the one kept.
            if (!fs::remove(old, error))
                engine::Log::Error(kLabel, "cannot remove the old story video:", error.message());
        } else {
            fs::rename(old, now, error);
            if (error)
                engine::Log::Error(kLabel, "cannot move the old story video:", error.message());
        }
    }
    videopath = now.string();
}

bool OurStoryDownloadController::isVideoDownloadAtPath() const {
    std::error_code error;
    return !videopath.empty() && std::filesystem::is_regular_file(videopath, error);
}

void OurStoryDownloadController::StartVideoDownloading() {
    if (isVideoDownloadAtPath() || writing_)
        return;
    AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get();
    if (!queue) {
        engine::Log::Error(kLabel, "no download queue: the story video is not fetched");
        return;
    }
    // The listener is in place before the request is queued, so even a bundle that finishes at
    // once is heard.
    if (!listening_) {
        listening_ = true;
        finished_ =
            engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                 [this](const std::shared_ptr<AssetInfo>& request) { OnBundleFinished(request); });
    }
    queue->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(bundleName));
}

void OurStoryDownloadController::OnBundleFinished(const std::shared_ptr<AssetInfo>& request) {
    if (!request || request->Category() != AssetCategory::TWVideo || writing_)
        return;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    if (request->Status == MyAssetBundleStatus::Downloaded) {
        // Raw bytes on the request come first; failing those, the loaded bundle is searched under
        // the request's own name and then under the file name. Either way the bytes are copied, so
        // the write does not depend on how long the request lives.
        if (request->byteData && !request->byteData->empty())
            bytes = std::make_shared<const std::vector<std::uint8_t>>(*request->byteData);
        else if (request->myAsset)
            for (const std::string& name : {request->Name, std::string(kFileName)})
                if (const engine::BundleAsset* asset = request->myAsset->Find(name); asset && !asset->bytes.empty()) {
                    bytes = std::make_shared<const std::vector<std::uint8_t>>(asset->bytes);
                    break;
                }
    }
    if (!bytes) {
        if (request->Status == MyAssetBundleStatus::Downloaded)
            engine::Log::Error(kLabel, "the story bundle holds no video");
        if (!request->isBackgroundDownload)
            OnVideoDownloadCompleted.Invoke(false);
        return;
    }
    // Set before the coroutine starts, so another finished bundle cannot begin a second write to
    // the same path.
    writing_ = true;
    StartCoroutine(WriteVideo(std::move(bytes)));
}

engine::Routine OurStoryDownloadController::WriteVideo(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    // The file is written whole or not at all, off the main thread; the event follows on the main thread.
    const std::string path = videopath;
    // The worker captures the path and the shared bytes by value and touches no member of the
    // component. An empty string means success, other text is the error.
    engine::BackgroundTask<std::string> write("story-video-write", [path, bytes]() -> std::string {
        engine::Status written = engine::WriteFileAtomic(path, *bytes);
        return written ? std::string() : written.error();
    });
    std::optional<std::string> failure = co_await write;
    // Cleared before the event goes out, so a handler that asks writing() already gets false. A
    // missing result means the worker itself failed and counts as a failure, just like a non-empty
    // error text.
    writing_ = false;
    const bool ok = failure && failure->empty();
    if (!ok)
        engine::Log::Error(kLabel, "cannot write the story video:", failure ? *failure : std::string("worker failed"));
    OnVideoDownloadCompleted.Invoke(ok);
}

void OurStoryDownloadController::getYoutubeLink() {
    youTubeURL = GrownUpsLinks::VideoChannelURL;
    Invoke("openLink", 0.4f, [this] { ShopController::OpenExternalURL(youTubeURL); });
}
