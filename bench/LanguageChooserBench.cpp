// The language chooser drawn with the kit art at 1280 × 800 on one core, once its art is cached: one whole frame
// (layout, behaviours, drawing) of the open popup with every language in its grids, unchanged, and with one
// language button bouncing (its scale changing every frame).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/ScreenBench.h"
#include "engine/ui/Button.h"

namespace {

void BM_LanguageChooserFrame(benchmark::State& state) {
    auto runtime = bench::OpenScreen(state, "chooser", "Prefabs/UIScreens/SelectLanguagePopup");
    if (!runtime)
        return;
    runtime->RunFrames(30);  // laid out, its art rendered and cached
    for (auto _ : state)
        runtime->Frame();
}
BENCHMARK(BM_LanguageChooserFrame)->Unit(benchmark::kMillisecond);

void BM_LanguageChooserBounceFrame(benchmark::State& state) {
    auto runtime = bench::OpenScreen(state, "chooser-bounce", "Prefabs/UIScreens/SelectLanguagePopup");
    if (!runtime)
        return;
    runtime->RunFrames(30);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    const auto buttons = canvas ? canvas->GetComponentsInChildren<engine::Button>() : std::vector<engine::Button*>{};
    if (buttons.empty()) {
        state.SkipWithError("no button on the chooser");
        return;
    }
    engine::Transform& bouncing = buttons.back()->transform();
    int frame = 0;
    for (auto _ : state) {
        const float s = 1.0f + 0.08f * std::sin(static_cast<float>(frame++) * 0.3f);
        bouncing.SetLocalScale({s, s, 1});
        runtime->Frame();
    }
}
BENCHMARK(BM_LanguageChooserBounceFrame)->Unit(benchmark::kMillisecond);

}  // namespace
