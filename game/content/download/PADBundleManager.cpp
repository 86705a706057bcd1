/*
 * Runs two routines for each request: the fetch routine polls the retrieval once a frame until it
 * is done, while ReportProgress passes its percentage to the download queue's listeners. They
 * share the request, the retrieval and a flag that the fetch routine clears when it ends. The
 * outcome is written into the request, which the download queue reads after the fetch routine has
 * ended.
 */
#include "game/content/download/PADBundleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/DownloadProgress.h"
#include "game/content/download/PlayAssetPackService.h"

using game::AssetPackService;
using game::PlayAssetPackService;
using game::WholePercent;

namespace {

constexpr float kProgressInterval = 0.1f;

// Ends the progress reporter when the fetch routine ends, however it ends.
struct ReporterStop {
    // Shared with the reporter because that routine may wake from its wait after the fetch routine
    // and its locals are gone; the flag must still be readable then.
    std::shared_ptr<bool> active;
    ~ReporterStop() { *active = false; }
};

}  // namespace

void PADBundleManager::Awake() {
    if (!Instance)
        Instance = this;
    if (!service)
        service = std::make_shared<PlayAssetPackService>();
    gameObject().DontDestroyOnLoad();
}

float PADBundleManager::ProgressPercent(float progress) {
    return WholePercent(static_cast<double>(progress) * 100.0);
}

engine::Routine PADBundleManager::ReportProgress(std::shared_ptr<AssetInfo> request,
                                                 std::shared_ptr<AssetPackService::Retrieval> retrieval,
                                                 std::shared_ptr<const bool> active) {
    // No event is raised once the retrieval is done, so the last percent reported can be below
    // 100. Listeners learn of the end from the queue's finished event.
    while (*active && !retrieval->IsDone()) {
        request->Progress = ProgressPercent(retrieval->DownloadProgress());
        if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
            queue->FireDownloadProgressEvent(request);
        co_await engine::WaitForSeconds(kProgressInterval);
    }
}

engine::Routine PADBundleManager::CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request, std::string) {
    // Falls back to the engine's delivery when no service is set. The local pointer keeps the same
    // service for the retrieval and the confirmation, even if the field is changed meanwhile.
    std::shared_ptr<AssetPackService> packs = service ? service : std::make_shared<PlayAssetPackService>();
    std::shared_ptr<AssetPackService::Retrieval> retrieval = packs->RetrieveAssetBundleAsync(request->Name);
    // Its destructor clears the flag at each co_return, and also when the routine is destroyed
    // while suspended, so no exit has to stop the reporter itself.
    ReporterStop reporter{std::make_shared<bool>(true)};
    StartCoroutine(ReportProgress(request, retrieval, reporter.active));

    while (true) {
        if (retrieval->IsDone()) {
            const engine::AssetDeliveryErrorCode error = retrieval->Error();
            // The bundle is asked for only without an error. A null bundle is treated as a failure
            // even then.
            std::shared_ptr<const engine::Bundle> bundle =
                error == engine::AssetDeliveryErrorCode::NoError ? retrieval->AssetBundle() : nullptr;
            if (bundle) {
                request->Status = MyAssetBundleStatus::Downloaded;
                request->myAsset = std::move(bundle);
                engine::Log::Info("Asset Flow:", "asset pack", request->Name, "delivered");
                co_await engine::NextFrame{};
                co_return;
            }
            // A retrieval that ends with NoError but no bundle is recorded as InternalError, so
            // the error text never names a success.
            const engine::AssetDeliveryErrorCode code = error == engine::AssetDeliveryErrorCode::NoError
                                                            ? engine::AssetDeliveryErrorCode::InternalError
                                                            : error;
            request->ErrorDesc = std::string(engine::AssetDeliveryErrorName(code));
            request->Status = MyAssetBundleStatus::Error;
            engine::Log::Warning("Asset Flow:", "asset pack", request->Name, "failed:", request->ErrorDesc);
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
            co_return;
        }
        // Reached only while the retrieval is unfinished, so a pack that is already delivered
        // never brings up the dialog.
        if (retrieval->Status() == engine::AssetDeliveryStatus::WaitingForWifi) {
            engine::Log::Info("Asset Flow:", "asset pack", request->Name, "waits for Wi-Fi; asking for carrier data");
            std::shared_ptr<AssetPackService::Confirmation> confirmation = packs->ShowCellularDataConfirmation();
            while (!confirmation->IsDone())
                co_await engine::NextFrame{};
            if (confirmation->Error() || !confirmation->Accepted()) {
                // Waiting on for Wi-Fi would hold the whole queue; the asking screen may ask again later.
                request->ErrorDesc = confirmation->Error() ? kCellularFailed : kCellularDeclined;
                request->Status = MyAssetBundleStatus::Error;
                engine::Log::Warning("Asset Flow:", "asset pack", request->Name, "not fetched:", request->ErrorDesc);
                co_await engine::NextFrame{};
                co_await engine::NextFrame{};
                co_return;
            }
            // The delivery may need some frames to leave WaitingForWifi after the user agrees.
            // Without this wait the outer loop would see the old status and show the dialog again.
            while (!retrieval->IsDone() && retrieval->Status() == engine::AssetDeliveryStatus::WaitingForWifi)
                co_await engine::NextFrame{};
            // Goes back to the top without waiting a frame, since the retrieval may have finished
            // in the meantime.
            continue;
        }
        co_await engine::NextFrame{};
    }
}
