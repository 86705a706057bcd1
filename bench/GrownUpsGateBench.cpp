// The grown-ups gate drawn with the kit art at 1280 × 800 on one core once its art is cached (one whole frame:
// layout, behaviours, the figures' tweens and animators, drawing; goal 4 ms), and the print picture's resampling
// of a saved 890 × 592 picture to 370 × 285 (goal 2 ms).
#include <benchmark/benchmark.h>

#include "bench/ScreenBench.h"
#include "engine/render/Texture2D.h"
#include "game/grownups/NativeShareController.h"

using namespace engine;

namespace {

void BM_GrownUpsGateFrame(benchmark::State& state) {
    auto runtime = bench::OpenScreen(state, "gate", "Prefabs/UIScreens/ParentSectionPopUp");
    if (!runtime)
        return;
    runtime->RunFrames(90);  // asked, laid out, the figures risen, the art rendered and cached
    for (auto _ : state)
        runtime->Frame();
}
BENCHMARK(BM_GrownUpsGateFrame)->Unit(benchmark::kMillisecond);

void BM_PrintPictureResampling(benchmark::State& state) {
    Texture2D saved(890, 592);
    for (int y = 0; y < 592; ++y)
        for (int x = 0; x < 890; ++x)
            saved.SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255});
    for (auto _ : state)
        benchmark::DoNotOptimize(NativeShareController::ScaleTexture(saved, 370, 285));
}
BENCHMARK(BM_PrintPictureResampling)->Unit(benchmark::kMillisecond);

}  // namespace
