// Brush engine benchmarks: a tap fill into the paint, one frame's stroke segment at brush sizes 50 and 90,
// and the heap allocations a warmed-up stroke makes per input point (counter allocs_per_point; the goal is 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/brush/BrushPainter.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Pinselo::Tools::BrushPainter;

constexpr int kW = 890, kH = 592;

// Two halves and a disc, like a picture's regions.
std::shared_ptr<engine::Texture2D> RegionMap() {
    auto map = engine::Texture2D::Create(kW, kH);
    map->SetFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float wx = x - kW / 2.0f, wy = y - kH / 2.0f;
            const bool disc = (wx - 200) * (wx - 200) + wy * wy < 80 * 80;
            map->SetPixel32(x, y,
                            disc     ? engine::Color32{0, 255, 0, 255}
                            : wx < 0 ? engine::Color32{255, 0, 0, 255}
                                     : engine::Color32{0, 0, 255, 255});
        }
    map->Apply();
    return map;
}

struct Canvas {
    engine::Runtime runtime{{.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-brush"}};
    std::shared_ptr<engine::RenderTexture> paint = engine::RenderTexture::Create(kW, kH);
    std::unique_ptr<BrushPainter> painter;

    Canvas(const char* mode, const char* brush, float size) {
        paint->Clear({255, 255, 255, 255});
        painter = std::make_unique<BrushPainter>(paint, RegionMap());
        painter->canvas().CurrentMode = mode;
        painter->lineConfig().ModeType = mode;
        painter->canvas().DefaultBGColor = {1, 1, 1, 1};
        painter->canvas().BrushSize = size;
        if (!painter->SelectBrush(brush))
            painter.reset();
        else
            painter->SetSize(size);
    }
};

void BrushTapFill(benchmark::State& state) {
    Canvas canvas("TapToFill", "Bucket", 50);
    if (!canvas.painter) {
        state.SkipWithError("no Bucket brush");
        return;
    }
    canvas.painter->lineConfig().SelectedMode = "WaterColorMode";
    int i = 0;
    for (auto _ : state) {
        canvas.painter->SetColor({(i++ % 7) / 7.0f, 0.5f, 0.3f, 1});
        canvas.painter->Tap({-200, 50});
        canvas.painter->Render();
    }
}
BENCHMARK(BrushTapFill)->Unit(benchmark::kMicrosecond);

// One frame of a stroke: the finger moves 12 units (720 units a second at 60 frames a second), the brush runs
// and its quads are drawn into the paint.
void BrushStrokeSegment(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    Canvas canvas("FillColors", "Paint", size);
    if (!canvas.painter) {
        state.SkipWithError("no Paint brush");
        return;
    }
    BrushPainter& painter = *canvas.painter;
    float x = -400, dx = 12;
    painter.BeginStroke(0, {x, -60});
    long long frames = 0;
    for (auto _ : state) {
        x += dx;
        if (x > 400 || x < -400)
            dx = -dx;
        painter.MoveStroke(0, {x, -60 + 40 * std::sin(x * 0.02f)});
        painter.Render();
        state.PauseTiming();
        canvas.runtime.Frame();  // the quad pool takes back the last frame's quads
        ++frames;
        state.ResumeTiming();
    }
    painter.EndStroke(0, {x, -60});
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BrushStrokeSegment)->Arg(50)->Arg(90)->Unit(benchmark::kMicrosecond);

// Heap allocations per input point of a long stroke once the pools are warm: the brush runs, its quads are
// queued and drawn every fourth point, frames advance.
void BrushStrokeAllocations(benchmark::State& state) {
    Canvas canvas("FillColors", "Crayon", 50);
    if (!canvas.painter) {
        state.SkipWithError("no Crayon brush");
        return;
    }
    BrushPainter& painter = *canvas.painter;
    float x = -400, dx = 9;
    auto step = [&](int i) {
        x += dx;
        if (x > 400 || x < -400)
            dx = -dx;
        painter.MoveStroke(0, {x, 30 * std::sin(x * 0.03f)});
        if (i % 4 == 3) {
            painter.Render();
            canvas.runtime.Frame();
        }
    };
    painter.BeginStroke(0, {x, 0});
    for (int i = 0; i < 400; ++i)  // warm-up: pools and scratch lists reach their working size
        step(i);
    long long points = 0, counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long long before = allocations.load();
        state.ResumeTiming();
        for (int i = 0; i < 4; ++i) {
            x += dx;
            if (x > 400 || x < -400)
                dx = -dx;
            painter.MoveStroke(0, {x, 30 * std::sin(x * 0.03f)});
        }
        state.PauseTiming();
        counted += allocations.load() - before;
        points += 4;
        painter.Render();
        canvas.runtime.Frame();
        state.ResumeTiming();
    }
    painter.EndStroke(0, {x, 0});
    state.counters["allocs_per_point"] = points ? static_cast<double>(counted) / points : 0;
}
BENCHMARK(BrushStrokeAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
