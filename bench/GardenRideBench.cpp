// A frame of the garden's car ride at 1280 × 800 on one core: the garden from its packed bundle with both
// characters and every toy, Zumpo driving, the content moved every frame.
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <filesystem>
#include <memory>

#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/toys/CarActivity.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

void BM_GardenCarRideFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-garden-ride";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    runtime.preferences().SetInt("IsIntroHandhelp", 1);
    bench::StartMainMenu(runtime);
    auto opened = Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / "zumpogarden");
    GameUIController* central = GameUIController::Instance.get();
    if (!opened || !central || !central->UICanvas) {
        state.SkipWithError("no garden bundle or no canvas");
        return;
    }
    auto bundle = std::make_shared<const Bundle>(std::move(*opened));
    auto made = BundleTemplateRegistry::Instance().Instantiate(bundle, "Screen-5", &central->UICanvas->transform());
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    made.value()->SetName("NewActivityCC");
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(made.value());
    runtime.RunFor(12.0);  // the entrance to its end
    garden::ZumpoDragControl* zumpo = garden::ZumpoDragControl::Instance.get();
    Transform* car = made.value()->transform().Find("Scroll View/Viewport/Content/Car");
    auto* ride = car ? car->gameObject().GetComponent<garden::CarActivity>() : nullptr;
    if (!zumpo || !ride) {
        state.SkipWithError("no Zumpo or no car");
        return;
    }
    auto start = [&] {
        // Back at the start of the garden, the car free again (its copy gone), then off.
        while (zumpo->CurrentStatus() != garden::Status::Idle || !ride->IsactivityFree() || ride->TempCar)
            runtime.RunFor(0.1);
        runtime.RunFor(2.0);
        ride->EnterState(*zumpo);
        runtime.RunFor(0.5);
    };
    start();
    int frames = 0;
    for (auto _ : state) {
        // A ride lasts 8 s; the frames measured stay inside one.
        if (++frames % 300 == 0) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        runtime.Frame();
    }
}
BENCHMARK(BM_GardenCarRideFrame)->Unit(benchmark::kMillisecond);

}  // namespace
