// A frame of the start-up scene at 1280 × 800 on one core: the four friends of the intro animating on the stage
// beside the loading bar (the scene's own update and composition, with the load held back), never the still stage
// after the intro.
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

// The start-up scene loaded afresh and run to 2.5 s: the four friends well into the intro, the bar filling.
bool StartIntro(Runtime& runtime) {
    runtime.scenes().LoadScene(game::kStartupSceneIndex);
    runtime.RunFrames(1);  // the load happens at the end of a frame
    GameObject* controller = GameObject::Find("LoadingScreen");
    if (!controller)
        return false;
    // From the bar's start on the scene must not leave, however long the timing runs.
    controller->GetComponent<LoadingScreen>()->isCallCompletedVideo = true;
    runtime.RunFor(2.5);
    return true;
}

void BM_StartupFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-startup";
    std::filesystem::remove_all(folder);  // a first launch every run, not the hundredth
    Runtime runtime({.dataFolder = folder});
    runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
    game::RegisterGameScenes(runtime.scenes());
    if (!StartIntro(runtime)) {
        state.SkipWithError("no start-up scene");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        // The friends' intro animations end about 7 s in and the stage goes still; the frames measured stay
        // between 2.5 s and 6.5 s, while all four move.
        if (++frames % 240 == 0) {
            state.PauseTiming();
            if (!StartIntro(runtime)) {
                state.SkipWithError("the start-up scene went away");
                break;
            }
            state.ResumeTiming();
        }
        runtime.Frame();
    }
    state.counters["main_scene"] = runtime.scenes().activeScene().buildIndex();
}
BENCHMARK(BM_StartupFrame)->Unit(benchmark::kMillisecond);

}  // namespace
