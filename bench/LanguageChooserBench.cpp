// The language chooser drawn with the kit art at 1280 × 800 on one core, once its art is cached: one whole frame
// (layout, behaviours, drawing) of the open popup with every language in its grids.
#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"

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

}  // namespace
