// The bundle registry's rules for the character room's bundle: its first arrival marks the main menu and the key
// that has it requested at every later start; each arrival may request the garden.
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/MainScreen.h"

using game::MyAssetBundleStatusName;

using engine::PlayerPrefs;

namespace {

// Deep-link events the room's first arrival settles: always, or only while the main menu is on top.
bool SettledByRoomArrival(const std::string& event) {
    if (event == "wintertheme")
        return true;
    if (event != "zumpogardenactivity" && event != "springtheme" && event != "tikogarden")
        return false;
    const StackManager* stack = StackManager::Instance.get();
    return stack && stack->GetPeekScreenName() == "MainScreen";
}

}  // namespace

void AssetBundleManager::OnZumpoRoomBundleDownloaded(const AssetInfo& info) {
    engine::Log::Info("Asset Flow:", info.Name, "ended with", MyAssetBundleStatusName(info.Status));
    if (info.Status != MyAssetBundleStatus::Downloaded)
        return;

    if (PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable) == 0) {
        if (MainScreen* menu = MainScreen::Instance.get())
            menu->ShowNewBadge(menu->DownloadIconZumpoRoom, menu->ProgressIconZumpoRoom, menu->AlertIConZumpoRoom);
        PlayerPrefs::SetInt(game::prefs::kIsNewZumpoRoomAvilable, 1);
        if (IOSEventManager* links = IOSEventManager::Instance.get(); links && SettledByRoomArrival(links->myEventName))
            links->myEventName.clear();
    }

    const bool roomForGarden = !GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden) &&
                               InternetConnectionController::Instance()->IsInternetAvailable();
    if (roomForGarden || PlayerPrefs::GetInt(game::prefs::kISZumpoGardenOpen) == 1)
        LoadZumpoGardenBundle();
}
