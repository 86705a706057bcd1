// The water reveal's completion test on the main thread: the white count over the 128 x 128 sampling of an
// 890 x 592 paint, half of it revealed (goal 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/RenderTexture.h"
#include "game/canvas/water/RevealCount.h"

namespace {

void BM_RevealTest(benchmark::State& state) {
    engine::RenderTexture paint(890, 592);
    engine::PixelBuffer& pixels = paint.mutablePixelData();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i / 890) % 2 == 0 ? engine::Color32{255, 255, 255, 255} : engine::Color32{40, 120, 200, 255};
    paint.PixelsChanged();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::water::WhitePixelsAt128(paint));
}
BENCHMARK(BM_RevealTest)->Unit(benchmark::kMicrosecond);

}  // namespace
