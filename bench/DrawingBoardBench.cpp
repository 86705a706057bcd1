// The garden's drawing board on one core: a duster segment of 30 texels with its upload, a pencil segment of 30
// texels with its upload, and the main thread's part of a save (a copy of the picture handed to the encoder).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RasterWorkers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "game/garden/board/TexturePainter.h"

using namespace engine;
using game::garden::Texel;
using game::garden::TexturePainter;

namespace {

struct Board {
    Runtime runtime;
    TexturePainter* painter = nullptr;

    explicit Board(const char* name) : runtime(Options(name)) {
        RasterWorkers::SetThreadCount(1);
        GameObject& canvas = GameObject::Create("UICanvas", nullptr, true);
        canvas.AddComponent<Canvas>();
        GameObject& surface = GameObject::CreateUI("_texturePainter", &canvas.transform());
        surface.rectTransform()->SetSizeDelta({300, 300});
        surface.AddComponent<RawImage>();
        painter = &surface.AddComponent<TexturePainter>();
        runtime.Frame();
    }
    static RuntimeOptions Options(const char* name) {
        const auto folder = std::filesystem::temp_directory_path() / (std::string("colouring-bench-") + name);
        std::filesystem::remove_all(folder);
        return RuntimeOptions{.dataFolder = folder};
    }
    void Brush(int radius) {
        painter->brushSize = radius;
        painter->PreCalculateBrushPattern();
    }
};

void Segment(benchmark::State& state, int radius) {
    Board board(radius > 10 ? "duster" : "pencil");
    board.Brush(radius);
    int row = 40;
    for (auto _ : state) {
        board.painter->DrawLine({200, row}, {230, row});
        row = row >= 470 ? 40 : row + 7;
    }
}

void BM_DusterSegment30Texels(benchmark::State& state) {
    Segment(state, 25);
}
BENCHMARK(BM_DusterSegment30Texels)->Unit(benchmark::kMillisecond);

void BM_PencilSegment30Texels(benchmark::State& state) {
    Segment(state, 5);
}
BENCHMARK(BM_PencilSegment30Texels)->Unit(benchmark::kMillisecond);

// Only the call the main thread makes; the encoding and the write run on the saver's thread, waited for outside
// the timing. A dot between saves keeps each save from being skipped as unchanged.
void BM_BoardSaveMainThreadStall(benchmark::State& state) {
    Board board("save");
    board.Brush(5);
    int x = 20;
    for (auto _ : state) {
        state.PauseTiming();
        board.painter->WaitForSave();
        board.painter->PaintImmediate({x, 100});
        board.painter->Upload();
        x = x >= 490 ? 20 : x + 3;
        state.ResumeTiming();
        board.painter->SaveTexture();
    }
    board.painter->WaitForSave();
}
BENCHMARK(BM_BoardSaveMainThreadStall)->Unit(benchmark::kMillisecond);

}  // namespace
