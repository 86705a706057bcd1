// A frame of the start-up scene at 1280 × 800 on one core: the four friends of the intro animating on the stage
// beside the loading bar (the scene's own update and composition, with the load held back).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "game/core/SceneIndex.h"
#include "game/menu/LoadingScreen.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

void BM_StartupFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-startup"});
    runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
    game::RegisterGameScenes(runtime.scenes());
    runtime.scenes().LoadScene(game::kStartupSceneIndex);
    GameObject* controller = GameObject::Find("LoadingScreen");
    if (!controller) {
        state.SkipWithError("no start-up scene");
        return;
    }
    // The bar shows 1.8 s in; from then on the scene must not leave, however long the timing runs.
    controller->GetComponent<LoadingScreen>()->isCallCompletedVideo = true;
    runtime.RunFor(2.5);
    for (auto _ : state)
        runtime.Frame();
    state.counters["main_scene"] = runtime.scenes().activeScene().buildIndex();
}
BENCHMARK(BM_StartupFrame)->Unit(benchmark::kMillisecond);

}  // namespace
