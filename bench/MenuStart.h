// The main menu of a returning player at 1280 × 800, settled: what the benchmarks that open a screen from the
// menu start from.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "game/scenes/GameScenes.h"

namespace bench {

inline void StartMainMenu(engine::Runtime& runtime) {
    runtime.Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    // No first-launch language check or onboarding over the menu.
    engine::PreferencesStore& preferences = runtime.preferences();
    preferences.SetInt("CurrentLaunchCountForInitalHelp", 2);
    preferences.SetInt("IsSystemLanguageDetectFlowShow", 1);
    preferences.SetInt("AppLaunchCountForHelp", 3);
    preferences.SetInt("LanguageDetectionCompleted", 1);
    preferences.SetInt("SelectLanguagePopupShown", 1);
    game::RegisterGameScenes(runtime.scenes());
    runtime.scenes().LoadScene(game::kMainSceneIndex);
    runtime.RunFor(5.0);  // settled: the gate open, the logo in, every drawing cached
}

}  // namespace bench
