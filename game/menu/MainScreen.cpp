#include "game/menu/MainScreen.h"

#include <memory>

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"

void MainScreen::Awake() {
    if (!Instance)
        Instance = this;
}

void MainScreen::Start() {
    StartCoroutine(FirstFrame());
}

engine::Routine MainScreen::FirstFrame() {
    // The menu is placed in the scene from the start; the controllers it needs come up one per frame.
    co_await engine::WaitUntil([] { return StackManager::Instance.get() != nullptr; });
    // Input stays closed while the menu settles: 0.5 s now, then 3 s from half a second later.
    InputController::Instance()->DisableInputForDelay(0.5f);
    StackManager::Instance->PushScreen(&gameObject());
    Invoke("CloseInputWhileMenuOpens", 0.5f, [] { InputController::Instance()->DisableInputForDelay(3.0f); });
}

void MainScreen::EnableChracterIntroFlow() {
    engine::Log::Info("MainScreen", "character intros start");
}

void MainScreen::ShowNewBadge(const engine::Ref<engine::GameObject>& download,
                              const engine::Ref<engine::GameObject>& progress,
                              const engine::Ref<engine::GameObject>& badge) {
    if (download)
        download->SetActive(false);
    if (progress)
        progress->SetActive(false);
    if (badge)
        badge->SetActive(true);
}

void MainScreen::OnColorRainButtonClick(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    if (GameUIController* central = GameUIController::Instance.get(); central && button)
        central->CurrentModeType = button->name();

    const auto& bundles = AssetBundleManager::dictDownloadedBundles;
    auto it = bundles.find(AssetBundleManager::ColorRainModeBundle);
    if (it != bundles.end() && it->second && it->second->myAsset) {
        engine::PlayerPrefs::SetInt("OpenColorRainMode", 1);
        engine::Log::Info("MainScreen", "colour rain opens");
        return;
    }
    if (!InternetConnectionController::Instance()->IsInternetAvailable()) {
        engine::Log::Info("MainScreen", "colour rain needs its bundle and the device is offline");
        return;
    }
    if (GameUIController::ISRunningLowMemory(GameUIController::storageReuiredModeBundle)) {
        engine::Log::Info("MainScreen", "colour rain needs its bundle and the storage is short");
        return;
    }
    engine::Log::Info("MainScreen", "=======>Donwloading requset Send From mainmenu");
    if (DownloadIconColorRainMode)
        DownloadIconColorRainMode->SetActive(false);
    if (ProgressIconColorRainMode)
        ProgressIconColorRainMode->SetActive(true);
    if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
        queue->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(AssetBundleManager::ColorRainModeBundle));
}
