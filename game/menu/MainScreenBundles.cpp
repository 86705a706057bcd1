// The main menu's two modes that live in content bundles, colour rain and the character room: their buttons, the
// download, progress and new icons, and the background request of the room bundle.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/ZumpoRoomBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"

using game::ScreenPress;

namespace {

constexpr const char* kLabel = "MainScreen";

// Counts a bundle as registered when its name is in the map, the entry is non-null and the entry
// holds a loaded asset. The lookup uses find, because operator[] would insert an empty entry for
// an unknown name. This is separate from the "downloaded" preferences: a preference can be 1 while
// this still returns false.
bool Registered(const std::string& bundle) {
    auto it = AssetBundleManager::dictDownloadedBundles.find(bundle);
    return it != AssetBundleManager::dictDownloadedBundles.end() && it->second && it->second->myAsset;
}

// An empty reference is skipped, so callers can pass icons that a given menu does not have without
// testing them first.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

// Prefers the room manager's own coroutine, started on that manager rather than on the menu, and
// falls back to the general download queue when there is no manager. It touches no icons, which
// lets both the pressed and the silent request share it.
void RequestRoomBundle() {
    if (ZumpoRoomBundleManager* rooms = ZumpoRoomBundleManager::Instance.get())
        rooms->StartCoroutine(rooms->LoadZumpoRoomBundle());
    else if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
        queue->SetAssetPackInQueueForDownload(std::make_shared<AssetInfo>(AssetBundleManager::ZumpoRoomRevampBundle));
}

}  // namespace

// One press does one of three things: opens a popup that explains why the download cannot start,
// starts the download, or enters the mode. The press that starts the download returns without
// entering the mode.
void MainScreen::OnColorRainButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    MainButtonClickSound();
    if (button && button->activeInHierarchy())
        if (auto* animator = button->GetComponent<engine::Animator>())
            animator->SetTrigger("Pressed");
    // The mode type is the button object's own name, so renaming that object changes the value
    // stored here. It is stored before the bundle check and stays set when the press ends in a
    // popup or a download.
    if (GameUIController* central = GameUIController::Instance.get(); central && button)
        central->CurrentModeType = button->name();

    // With LoadrainModefromResources set, the bundle is not needed and the checks below are
    // skipped. Otherwise the connection is tested before the storage, so a device that is both
    // offline and short of space shows the connection popup alone.
    if (!LoadrainModefromResources && !Registered(AssetBundleManager::ColorRainModeBundle)) {
        if (!ScreenPress::Online()) {
            ScreenPress::Open("NoInternetConnectionErrorPopup");
            return;
        }
        if (GameUIController::ISRunningLowMemory(GameUIController::storageReuiredModeBundle)) {
            ScreenPress::Open("NewCCSpaceError");
            return;
        }
        engine::Log::Info(kLabel, "=======>Donwloading requset Send From mainmenu");
        // The icons change before the request starts, because OnBundleRequestEnded restores the
        // download icon only if it finds the progress icon active.
        Show(DownloadIconColorRainMode, false);
        Show(ProgressIconColorRainMode, true);
        if (AssetBundleManager* bundles = AssetBundleManager::Instance.get())
            bundles->LoadColorRainModeBundle();
        return;
    }
    // Records that the mode has been entered. SetColorRainModeDowloadingIcons reads this value to
    // decide whether the alert icon is still due.
    engine::PlayerPrefs::SetInt(game::prefs::kOpenColorRainMode, 1);
    SelectGameMode("ColorRainMode");
}

// Derives the icons from two preferences, not from the loaded bundles. Downloaded 0 shows the
// download icon; downloaded 1 with opened 0 shows the alert icon; downloaded 1 with opened 1 shows
// neither. The progress icon is switched off in each case.
void MainScreen::SetColorRainModeDowloadingIcons() {
    const int downloaded = engine::PlayerPrefs::GetInt(game::prefs::kIsColorRainModeBundleDownloaded, 0);
    const int opened = engine::PlayerPrefs::GetInt(game::prefs::kOpenColorRainMode, 0);
    engine::Log::Info(kLabel, "SetColorRainModeDowloadingIcons: ", downloaded);
    engine::Log::Info(kLabel, "SetColorRainModeDowloadingIcons: ", opened);
    Show(DownloadIconColorRainMode, downloaded != 1);
    Show(ProgressIconColorRainMode, false);
    Show(AlertIConColorRainMode, downloaded == 1 && opened == 0);
}

// The gate closes for 1.0, longer than the 0.4 passed for the delayed entry, so a second tap does
// not queue another entry while the first is pending.
void MainScreen::OnZumpoRoombuttonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(1.0f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    // The callback is held by the controller, not by this menu, so it keeps a reference that it
    // resolves again when it runs and does nothing if the menu is gone. Capturing a bare this
    // would give no such test.
    engine::Ref<MainScreen> self = this;
    central->Popup_Open_Delay(button, 0.4f, [self](bool) {
        if (MainScreen* menu = self.get())
            menu->ZumpoRoomEntry();
    });
}

// Runs after the press delay. With the bundle registered it builds the room and pushes it on the
// screen stack; otherwise it goes through the same connection and storage checks as colour rain
// and requests the bundle.
void MainScreen::ZumpoRoomEntry() {
    if (Registered(AssetBundleManager::ZumpoRoomRevampBundle)) {
        // Registered reads a static map, while the bundle itself comes from the manager instance,
        // which may be absent. Hence the second null test after a positive answer.
        AssetBundleManager* bundles = AssetBundleManager::Instance.get();
        auto bundle = bundles ? bundles->GetAssetBundle(AssetBundleManager::ZumpoRoomRevampBundle) : nullptr;
        if (!bundle) {
            engine::Log::Warning(kLabel, "ZumpoRoomRewamp ist null");
            return;
        }
        GameUIController* central = GameUIController::Instance.get();
        engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
        auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, "ZumpoRoomRewamp", canvas);
        if (!made) {
            engine::Log::Warning(kLabel, "ZumpoRoomRewamp ist null:", made.error());
            return;
        }
        // The opened mark and the alert icon change only once the room exists, so a failed
        // instantiation leaves the room still marked as new.
        engine::PlayerPrefs::SetInt(game::prefs::kIsnewZumpoRoomOpened, 1);
        Show(AlertIConZumpoRoom, false);
        engine::GameObject* room = made.value();
        room->SetName("ZumpoRoomRewamp");
        if (StackManager* stack = StackManager::Instance.get())
            stack->PushScreen(room);
        if (AudioManager* audio = AudioManager::Instance.get())
            audio->StopBackgroundMusicinOurStory();
        return;
    }
    if (!ScreenPress::Online()) {
        ScreenPress::Open("NoInternetConnectionErrorPopup");
        return;
    }
    if (GameUIController::ISRunningLowMemory(GameUIController::storageReuiredZumpoGarden)) {
        ScreenPress::Open("NewCCSpaceError");
        return;
    }
    Show(DownloadIconZumpoRoom, false);
    Show(ProgressIconZumpoRoom, true);
    RequestRoomBundle();
}

// Same scheme as for colour rain, with its own pair of preferences. Available 1 and opened 0 gives
// the alert icon alone; any available value other than 1 gives the download icon alone.
void MainScreen::SetZumpoRoomDowloadingIcons() {
    const bool available = engine::PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable, 0) == 1;
    Show(DownloadIconZumpoRoom, !available);
    Show(ProgressIconZumpoRoom, false);
    Show(AlertIConZumpoRoom, available && engine::PlayerPrefs::GetInt(game::prefs::kIsnewZumpoRoomOpened, 0) == 0);
}

// The silent counterpart of the button: offline it simply does nothing, with no popup, and it
// leaves the icons as they are.
void MainScreen::CheckForZumpoRoomRevampBundle() {
    if (!Registered(AssetBundleManager::ZumpoRoomRevampBundle) && ScreenPress::Online())
        RequestRoomBundle();
}

// Reacts to the two failure states alone and returns for any other status. The aim is to offer the
// download icon again after a request that the player could see running.
void MainScreen::OnBundleRequestEnded(const std::shared_ptr<AssetInfo>& info) {
    if (!info || (info->Status != MyAssetBundleStatus::Error && info->Status != MyAssetBundleStatus::NetworkError))
        return;
    // An active progress icon is the sign that a press started the request. If the silent room
    // request ends in NetworkError while that icon is off, nothing changes on the menu. The
    // reference is tested before activeSelf is called on it.
    if (info->Name == AssetBundleManager::ZumpoRoomRevampBundle && ProgressIconZumpoRoom &&
        ProgressIconZumpoRoom->activeSelf()) {
        Show(ProgressIconZumpoRoom, false);
        Show(DownloadIconZumpoRoom, true);
    } else if (info->Name == AssetBundleManager::ColorRainModeBundle && ProgressIconColorRainMode &&
               ProgressIconColorRainMode->activeSelf()) {
        Show(ProgressIconColorRainMode, false);
        Show(DownloadIconColorRainMode, true);
    }
}

// The gate is tested once, before the wait, and is not closed here. If the garden bundle is not
// registered the routine ends quietly and requests no download.
engine::Routine MainScreen::ZumpoGardenOpen(engine::GameObject* /*button*/) {
    if (!ScreenPress::GateOpen())
        co_return;
    co_await engine::WaitForSeconds(0.5f);
    if (CanvasAutoScalar* scaler = CanvasAutoScalar::Instance.get())
        scaler->ResetToDefaultPosition();
    // The manager and the controller are looked up after the wait, so no pointer is carried across
    // the suspension.
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (!bundles || !Registered(AssetBundleManager::assetNameZumpoGardenBundle))
        co_return;
    GameUIController* central = GameUIController::Instance.get();
    engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
    auto made = engine::BundleTemplateRegistry::Instance().Instantiate(
        bundles->GetAssetBundle(AssetBundleManager::assetNameZumpoGardenBundle), "Screen-5", canvas);
    if (!made) {
        engine::Log::Warning(kLabel, "Screen-5 ist null:", made.error());
        co_return;
    }
    // The template is called Screen-5, but the screen goes on the stack under the name
    // NewActivityCC, so it must be renamed before the push.
    made.value()->SetName("NewActivityCC");
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(made.value());
}

// Leaves the badge as the one visible icon of the three. Any of the references may be empty, since
// Show skips those.
void MainScreen::ShowNewBadge(const engine::Ref<engine::GameObject>& download,
                              const engine::Ref<engine::GameObject>& progress,
                              const engine::Ref<engine::GameObject>& badge) {
    Show(download, false);
    Show(progress, false);
    Show(badge, true);
}
