// A frame of the garden's car ride at 1280 × 800 on one core: the garden from its packed bundle with both
// characters and every toy, Zumpo driving, the content moved every frame.
#include <benchmark/benchmark.h>

#include "GardenStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/toys/CarActivity.h"

using namespace engine;

namespace {

void BM_GardenCarRideFrame(benchmark::State& state) {
    auto runtimeOwned = bench::StartGardenRuntime("garden-ride");
    Runtime& runtime = *runtimeOwned;
    auto made = bench::OpenGarden(runtime);
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    game::garden::ZumpoDragControl* zumpo = game::garden::ZumpoDragControl::Instance.get();
    Transform* car = made.value()->transform().Find("Scroll View/Viewport/Content/Car");
    auto* ride = car ? car->gameObject().GetComponent<game::garden::CarActivity>() : nullptr;
    if (!zumpo || !ride) {
        state.SkipWithError("no Zumpo or no car");
        return;
    }
    auto start = [&] {
        // Back at the start of the garden, the car free again (its copy gone), then off.
        while (zumpo->CurrentStatus() != game::garden::Status::Idle || !ride->IsactivityFree() || ride->TempCar)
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
