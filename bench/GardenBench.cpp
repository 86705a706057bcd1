// The garden screen at 1280 × 800 on one core, from its packed bundle with both characters and every toy.
// Goals: a garden frame with both characters animating (idle and strolling after the entrance) <= 4 ms; opening the
// garden <= 150 ms of main-thread time, from the hub's garden press until the garden's first full frame (with the
// template's own share beside it, no bound).
#include <benchmark/benchmark.h>

#include "GardenStart.h"

#include <ctime>

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtService.h"
#include "engine/ui/UISystem.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/garden/CharacterDragControl.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"
#include "game/rooms/ZumpoRoomRewamp.h"

using game::ScreenPress;

using namespace engine;

namespace {

double MainThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs frames until `ready` holds; false when it never did within a minute of game time.
template <class Ready>
bool RunUntil(Runtime& runtime, Ready ready) {
    for (int i = 0; i < 3600; ++i) {
        if (ready())
            return true;
        runtime.Frame();
    }
    return ready();
}

void BM_GardenFrame(benchmark::State& state) {
    auto runtime = bench::StartGardenRuntime("garden-frame");
    auto made = bench::OpenGarden(*runtime);
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    if (!game::garden::ZumpoDragControl::Instance || !game::garden::TikoDragControl::Instance) {
        state.SkipWithError("no Zumpo or no Tiko");
        return;
    }
    UISystem& ui = UISystem::Ensure();
    const int replayed = ui.replayedFrames(), partly = ui.partlyRedrawnFrames();
    for (auto _ : state)
        runtime->Frame();
    // The share of frames the overlay canvases redrew only where something moved, or copied whole.
    const auto frames = static_cast<double>(state.iterations());
    state.counters["partly_redrawn"] = benchmark::Counter((ui.partlyRedrawnFrames() - partly) / frames);
    state.counters["replayed"] = benchmark::Counter((ui.replayedFrames() - replayed) / frames);
}
BENCHMARK(BM_GardenFrame)->Unit(benchmark::kMillisecond);

// Each open starts from the hub settled again after the last visit's back key. The time counted is the main
// thread's own (its CPU clock), so the hub's frames under the white cover count and a loaded machine does not.
void BM_OpenGardenFromHub(benchmark::State& state) {
    auto runtime = bench::StartGardenRuntime("garden-open");
    auto garden = bench::PackedBundle("zumpogarden");
    auto hub = bench::PushBundleScreen(bench::PackedBundle("zumporoomrewamp"), "ZumpoRoomRewamp", "ZumpoRoomRewamp");
    if (!garden || !hub) {
        state.SkipWithError("no garden or no room bundle");
        return;
    }
    runtime->RunFor(3.0);
    auto top = [] { return ScreenPress::Top(); };
    double buildSeconds = 0;
    int frames = 0;
    for (auto _ : state) {
        const bool hubReady = RunUntil(*runtime, [&] {
            return top() == "ZumpoRoomRewamp" && ZumpoRoomRewamp::Instance && ScreenPress::GateOpen() &&
                   InputController::canInput() && ZumpoRoomCharacterAnimations::ButtonsClickble;
        });
        if (!hubReady) {
            state.SkipWithError("the hub never came back");
            return;
        }
        runtime->RunFor(1.0);
        ZumpoRoomRewamp* room = ZumpoRoomRewamp::Instance.get();
        room->modeBundle = garden;
        Transform* button = room->transform().Find("GardenButton");
        const double start = MainThreadSeconds();
        room->OnClickToyGarden(button ? &button->gameObject() : nullptr);
        double frameStart = start;
        while (top() != "NewActivityCC" && frames < 1000000) {
            frameStart = MainThreadSeconds();
            runtime->Frame();
            ++frames;
        }
        // The frame that built the garden drew it; any art still prefetching is waited for too.
        while (runtime->Service<ArtService>().prefetching()) {
            runtime->Frame();
            ++frames;
        }
        const double end = MainThreadSeconds();
        buildSeconds += end - frameStart;
        state.SetIterationTime(end - start);
        if (top() != "NewActivityCC") {
            state.SkipWithError("the garden never opened");
            return;
        }
        // Back to the hub: the back key once the press's gate has reopened.
        if (!RunUntil(*runtime, [] { return InputController::canInput(); })) {
            state.SkipWithError("the input gate stayed shut");
            return;
        }
        InputController::Instance()->OnDeviceBackKey();
    }
    state.counters["build_ms"] = benchmark::Counter(buildSeconds * 1000 / static_cast<double>(state.iterations()));
    state.counters["frames"] = benchmark::Counter(frames / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OpenGardenFromHub)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The template alone, its share of the opening: "Screen-5" made from the packed bundle on the game's canvas and
// destroyed again.
void BM_BuildGardenTemplate(benchmark::State& state) {
    auto runtime = bench::StartGardenRuntime("garden-template");
    auto garden = bench::PackedBundle("zumpogarden");
    GameUIController* central = GameUIController::Instance.get();
    if (!garden || !central || !central->UICanvas) {
        state.SkipWithError("no garden bundle or no canvas");
        return;
    }
    for (auto _ : state) {
        auto made = BundleTemplateRegistry::Instance().Instantiate(garden, "Screen-5", &central->UICanvas->transform());
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        DestroyImmediate(made.value());
    }
}
BENCHMARK(BM_BuildGardenTemplate)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
