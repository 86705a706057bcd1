// The main menu of a returning player at 1280 × 800, settled: what the benchmarks that open a screen from the
// menu start from.
#pragma once

#include <initializer_list>

#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "game/scenes/GameScenes.h"

namespace bench {

// `helpsDone` names the first-visit helps to mark as seen; `settle` is how long the menu runs before it counts
// as settled (the gate open, the logo in, every drawing cached).
inline void StartMainMenu(engine::Runtime& runtime, std::initializer_list<const char*> helpsDone = {},
                          double settle = 5.0) {
    runtime.Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    // No first-launch language check or onboarding over the menu.
    engine::PreferencesStore& preferences = engine::PreferencesOf(runtime);
    preferences.SetInt("CurrentLaunchCountForInitalHelp", 2);
    preferences.SetInt("IsSystemLanguageDetectFlowShow", 1);
    preferences.SetInt("AppLaunchCountForHelp", 3);
    preferences.SetInt("LanguageDetectionCompleted", 1);
    preferences.SetInt("SelectLanguagePopupShown", 1);
    for (const char* help : helpsDone)
        preferences.SetInt(help, 1);
    game::RegisterGameScenes(runtime.scenes());
    runtime.scenes().LoadScene(game::kMainSceneIndex);
    runtime.RunFor(settle);
}

}  // namespace bench
