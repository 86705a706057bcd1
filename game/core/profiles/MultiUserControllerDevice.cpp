// The device answers (rating flow, sharing, story video) and the first download of the character room.
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/menu/MainScreen.h"

namespace {

// Either flag is enough. Both are read again on each call, so the answers built on this follow the
// detection result as it stands at that moment.
bool OnCarDisplay() {
    return AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS;
}

}  // namespace

bool MultiUserController::IsRateUsFlowEnable() const {
    return _IsRateUsFlowEnable && !OnCarDisplay();
}

bool MultiUserController::IsNativeShareEnable() const {
    return !OnCarDisplay();
}

int MultiUserController::getSDKInt() const {
    return engine::SimulatedDevice::Current().sdkInt();
}

std::optional<std::string> MultiUserController::getSDKVersionString() const {
    std::string release = engine::SimulatedDevice::Current().release();
    if (release.empty())
        return std::nullopt;  // the device reports none
    return release;
}

void MultiUserController::OnEnable() {
    CurrentAPIVersion = getSDKInt();
    const std::optional<std::string> release = getSDKVersionString();
    // A release that cannot be read counts as not old, so the SDK level alone then decides.
    // Trimming lets stray whitespace around the name still match.
    const bool oldRelease = release && engine::TrimAscii(*release) == "4.4.2";
    // Level 24 is the lowest that stores 1. Level 30 with release "14" gives 1, level 23 gives 0,
    // and so does an unreadable level, which arrives here as 0.
    engine::PlayerPrefs::SetInt(game::prefs::kIsDeviceSupportVideo, CurrentAPIVersion > 23 && !oldRelease ? 1 : 0);
    if (CurrentAPIVersion <= 23)
        _IsRateUsFlowEnable = false;  // for the rest of the run

    // The handler captures this, so the subscription is held in a member and dropped in OnDisable;
    // a handler outliving the component would call into a dead object.
    roomDownloaded_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                           [this](const std::shared_ptr<AssetInfo>& request) {
                                               if (request)
                                                   ZumpoRoomBundleDownloadComplete(*request);
                                           });
}

void MultiUserController::OnDisable() {
    roomDownloaded_.reset();
}

void MultiUserController::ZumpoRoomBundleDownloadComplete(const AssetInfo& request) {
    if (request.Category() != AssetCategory::CharacterConnection)
        return;
    if (request.Name != AssetBundleManager::ZumpoRoomRevampBundle)
        return;
    if (request.Status != MyAssetBundleStatus::Downloaded)
        return;
    // This flag is written last, after the children have the key. A run cut short before that
    // repeats on the next completed download, which does no harm because keys are added only where
    // missing.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsZumpoRoomAvilable, 0) != 0)
        return;  // given to every child already
    onCurrentChildUpdateData("iszumpoRoom", "1", true);
    onOtherChildUpdateData("iszumpoRoom", "1");
    // The menu screen may not exist when the download ends, so both it and its button are checked.
    if (MainScreen* menu = MainScreen::Instance.get())
        if (engine::GameObject* button = menu->BtnZumpoRoom.get())
            button->SetActive(true);
    engine::PlayerPrefs::SetInt(game::prefs::kIsZumpoRoomAvilable, 1);
}
