// The lion's idle animation: the skeleton advanced and posed each frame, and the same drawn on its canvas at
// 1280 × 800 on one core (the atlas of its SVG parts is built once, before timing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

void BM_LionIdleFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-mascot"});
    runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& object = GameObject::CreateUI("Lion", &canvas.transform());
    object.rectTransform()->SetSizeDelta({300, 400});
    auto& lion = object.AddComponent<SkeletonGraphic>();
    if (!lion.InitializeFromResource("Art/Characters/Lion/Lion").ok()) {
        state.SkipWithError("no lion skeleton");
        return;
    }
    lion.state().SetAnimation(0, "Idle", true);
    runtime.Frame();
    RenderTexture& fb = *runtime.Service<FrameCompositor>().framebuffer();
    for (auto _ : state) {
        lion.Advance(1.0 / 60);
        fb.Clear({0, 0, 0, 255});
        UISystem::Ensure().Draw(fb);
        benchmark::DoNotOptimize(fb.sampleData());
    }
}
BENCHMARK(BM_LionIdleFrame)->Unit(benchmark::kMillisecond);

// The animation alone: the idle advanced by a frame and the lion posed into its screen quads (what the draw
// then fills).
void BM_LionIdleAnimation(benchmark::State& state) {
    Runtime runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-mascot-pose"});
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = GameObject::CreateUI("Lion", &canvas.transform());
    auto& lion = object.AddComponent<SkeletonGraphic>();
    if (!lion.InitializeFromResource("Art/Characters/Lion/Lion").ok()) {
        state.SkipWithError("no lion skeleton");
        return;
    }
    lion.state().SetAnimation(0, "Idle", true);
    for (auto _ : state) {
        lion.Advance(1.0 / 60);
        benchmark::DoNotOptimize(lion.WorldQuads());
    }
}
BENCHMARK(BM_LionIdleAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
