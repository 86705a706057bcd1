// The main menu of the real main scene at 1280 × 800 on one core, once it has settled and its art is cached: one
// whole frame (behaviours, layout, drawing) with its mode buttons, entries, logo and slogan.
#include <benchmark/benchmark.h>

#include "MenuStart.h"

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
    bench::StartMainMenu(runtime);
    if (!StackManager::Instance || StackManager::Instance->GetPeekScreenName() != "MainScreen") {
        state.SkipWithError("the main menu is not on top");
        return;
    }
    for (auto _ : state)
        runtime.Frame();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
