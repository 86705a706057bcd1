/*
 * Loads the two popup counters from the preferences on waking and counts on from them in memory;
 * nothing here writes them back.
 */
#include "game/grownups/OurMissionController.h"

#include "engine/platform/Preferences.h"
#include "game/grownups/PreferenceKeys.h"

void OurMissionController::Awake() {
    if (!Instance)
        Instance = this;
    settingScreenCount = engine::PlayerPrefs::GetInt(game::prefs::kOurMissionSettingScreenCount, 0);
    appLaunchCount = engine::PlayerPrefs::GetInt(game::prefs::kOurMissionAppLaunchCount, 0) + 1;
}

bool OurMissionController::isShowOurMissionPopup(bool isAppLaunch) {
    if (!isAppLaunch)
        ++settingScreenCount;
    return false;
}
