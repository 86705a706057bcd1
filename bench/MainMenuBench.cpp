// The main menu of the real main scene at 1280 × 800 on one core, once it has settled and its art is cached: one
// whole frame (behaviours, layout, drawing) with its mode buttons, entries, logo and slogan.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "game/core/screens/StackManager.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-main-menu";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
    // A returning player: no first-launch language check or onboarding over the menu.
    PreferencesStore& preferences = runtime.preferences();
    preferences.SetInt("CurrentLaunchCountForInitalHelp", 2);
    preferences.SetInt("IsSystemLanguageDetectFlowShow", 1);
    preferences.SetInt("AppLaunchCountForHelp", 3);
    preferences.SetInt("LanguageDetectionCompleted", 1);
    preferences.SetInt("SelectLanguagePopupShown", 1);
    game::RegisterGameScenes(runtime.scenes());
    runtime.scenes().LoadScene(game::kMainSceneIndex);
    runtime.RunFor(5.0);  // settled: the gate open, the logo in, every drawing cached
    if (!StackManager::Instance || StackManager::Instance->GetPeekScreenName() != "MainScreen") {
        state.SkipWithError("the main menu is not on top");
        return;
    }
    for (auto _ : state)
        runtime.Frame();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
