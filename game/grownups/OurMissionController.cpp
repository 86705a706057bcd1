#include "game/grownups/OurMissionController.h"

#include "engine/platform/Preferences.h"

void OurMissionController::Awake() {
    if (!Instance)
        Instance = this;
    settingScreenCount = engine::PlayerPrefs::GetInt("OurMissionSettingScreenCount", 0);
    appLaunchCount = engine::PlayerPrefs::GetInt("OurMissionAppLaunchCount", 0) + 1;
}

bool OurMissionController::isShowOurMissionPopup(bool isAppLaunch) {
    if (!isAppLaunch)
        ++settingScreenCount;
    return false;
}
