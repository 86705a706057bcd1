// The preferences of a player whose first launch is behind them: the first launch's language check and onboarding
// do not run, so a test of other screens starts at the main menu.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Preferences.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/screens/PreferenceKeys.h"

namespace testsupport {

inline void MarkFirstLaunchDone(engine::PreferencesStore& preferences) {
    preferences.SetInt(game::prefs::kCurrentLaunchCountForInitalHelp, 2);
    preferences.SetInt(game::prefs::kIsSystemLanguageDetectFlowShow, 1);
    preferences.SetInt(game::prefs::kAppLaunchCountForHelp, 3);
    preferences.SetInt(game::prefs::kLanguageDetectionCompleted, 1);
    preferences.SetInt(game::prefs::kSelectLanguagePopupShown, 1);
}

// Writes them into the data folder a game process is about to start in.
inline void SeedReturningPlayer(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    engine::PreferencesStore preferences(dataFolder / "preferences.xml");
    MarkFirstLaunchDone(preferences);
    engine::Status saved = preferences.Save();
    ASSERT_TRUE(saved.ok()) << saved.error();
}

}  // namespace testsupport
