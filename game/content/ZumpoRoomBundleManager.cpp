/*
 * Hands the room bundle's name to the download queue, once after a start-up delay and again
 * whenever the load routine is started from elsewhere. The start-up path looks at the connection
 * first; the load routine does not, so started offline it still queues a request.
 */
#include "game/content/ZumpoRoomBundleManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/InternetConnectionController.h"

namespace {

constexpr float kFirstRequestDelay = 1.0f;

}  // namespace

void ZumpoRoomBundleManager::Awake() {
    if (!Instance)
        Instance = this;
}

void ZumpoRoomBundleManager::Start() {
    StartCoroutine(RequestAfterStart());
}

engine::Routine ZumpoRoomBundleManager::RequestAfterStart() {
    co_await engine::WaitForSeconds(kFirstRequestDelay);
    // Tested a single time, after the delay: a device that is offline at this moment gets no
    // second try from here.
    if (InternetConnectionController::Instance()->IsInternetAvailable())
        StartCoroutine(LoadZumpoRoomBundle());
}

engine::Routine ZumpoRoomBundleManager::LoadZumpoRoomBundle() {
    if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
        queue->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(zumpoRoomBundle));
    else
        engine::Log::Error("Asset Flow:", "no download queue; the room request is skipped");
    co_await engine::NextFrame{};
}
