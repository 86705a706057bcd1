// Art service benchmarks: rendering a 256 × 256 icon from SVG (budget 3 ms) and a cache hit (budget 10 µs).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"

namespace {

using namespace engine;

// A home icon drawn as the kit draws icons: a ground shadow, a rounded tangerine button with its shade and
// highlight, a house with a door and window, and ink outlines with round joins.
const char* const kIcon = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <ellipse cx="64" cy="118" rx="46" ry="7" fill="#2B2D42" opacity="0.18"/>
  <rect x="10" y="8" width="108" height="104" rx="28" fill="#FF9F45"/>
  <path d="M118 60 V84 A28 28 0 0 1 90 112 H38 A28 28 0 0 1 10 84 V74 C40 92 88 92 118 60 Z" fill="#E0822A"/>
  <ellipse cx="40" cy="28" rx="20" ry="9" fill="#FFFFFF" opacity="0.4" transform="rotate(-20 40 28)"/>
  <path d="M30 62 L64 32 L98 62 V94 H30 Z" fill="#FFF6E8" stroke="#2B2D42" stroke-width="4"
        stroke-linejoin="round"/>
  <rect x="56" y="70" width="16" height="24" rx="4" fill="#8E6CDF" stroke="#2B2D42" stroke-width="3"/>
  <circle cx="82" cy="70" r="6" fill="#7FD1F7" stroke="#2B2D42" stroke-width="3"/>
  <path d="M24 66 L64 28 L104 66" fill="none" stroke="#2B2D42" stroke-width="5" stroke-linecap="round"
        stroke-linejoin="round"/>
  <rect x="10" y="8" width="108" height="104" rx="28" fill="none" stroke="#2B2D42" stroke-width="4"/>
</svg>)svg";

struct ArtBench {
    Runtime runtime;
    ArtService& art = runtime.Service<ArtService>();
    ArtBench() {
        art.AddSource([](std::string_view path) -> std::optional<std::string> {
            return path == "Bench/Home" ? std::optional<std::string>(kIcon) : std::nullopt;
        });
    }
};

// Every iteration misses the cache: the SVG is parsed and drawn and the pixels converted.
void BM_RenderIcon256(benchmark::State& state) {
    ArtBench bench;
    for (auto _ : state) {
        bench.art.ClearCache();
        auto texture = bench.art.Render("Bench/Home", 256, 256);
        if (!texture) {
            state.SkipWithError(texture.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(texture->get());
    }
}
BENCHMARK(BM_RenderIcon256)->Unit(benchmark::kMillisecond);

void BM_CacheHit(benchmark::State& state) {
    ArtBench bench;
    if (!bench.art.Render("Bench/Home", 256, 256)) {
        state.SkipWithError("the icon did not render");
        return;
    }
    for (auto _ : state) {
        auto texture = bench.art.Render("Bench/Home", 256, 256);
        benchmark::DoNotOptimize(texture->get());
    }
    if (bench.art.renderCount() != 1)
        state.SkipWithError("a hit rendered again");
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

// The same request as a sprite, as images ask for it.
void BM_SpriteCacheHit(benchmark::State& state) {
    ArtBench bench;
    (void)bench.art.Render("Bench/Home", 256, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.art.SpriteFor("Bench/Home", 256, 256).get());
}
BENCHMARK(BM_SpriteCacheHit)->Unit(benchmark::kMicrosecond);

}  // namespace
