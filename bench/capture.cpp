// The picture captures on the main thread at 1280 × 800 on one core: the capture camera's frame (drawing an
// 838 × 616 board into its target and reading it back, goal: at most 2 ms more than a plain frame, measured beside
// it), the save's copy and completion test of an 890 × 592 painting (goal 2 ms), and the writer's encode and write
// of one picture (off the main thread; no goal, reported).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RasterWorkers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/capture/CameraScript.h"
#include "game/canvas/save/CompletionTest.h"
#include "game/core/save/FileWriter.h"
#include "game/core/ui/ScreenKit.h"

using namespace engine;

namespace {

struct BoardScene {
    std::unique_ptr<Runtime> runtime;
    GameObject* board = nullptr;

    BoardScene() {
        RasterWorkers::SetThreadCount(1);
        const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-capture";
        std::filesystem::remove_all(folder);
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
        runtime->Service<FrameCompositor>().SetScreenSize(1280, 800);
        GameObject& root = GameObject::CreateUI("Screen");
        root.AddComponent<Canvas>();
        board = &AddUIObject(root, "Board", Placement::Centre({838, 616}));
        game::screenkit::Art(*board, game::screenkit::art::kTile, game::screenkit::art::kTileBorder);
        for (int i = 0; i < 12; ++i) {
            GameObject& piece = AddUIObject(*board, "Piece", Placement::Centre({120, 120}, {-300.0f + 55 * i, 0}));
            piece.AddComponent<Image>().SetColor({0.1f * (i % 10), 0.5f, 0.8f, 1});
        }
        runtime->RunFor(0.5);
    }
    // The writer is shared by the process: its pictures land before the next scene clears their folder.
    ~BoardScene() { game::FinishWrites(); }
};

void BM_PlainFrame(benchmark::State& state) {
    BoardScene scene;
    for (auto _ : state)
        scene.runtime->Frame();
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMillisecond);

void BM_CaptureFrame(benchmark::State& state) {
    BoardScene scene;
    CameraScript& camera = CameraScript::Ensure();
    for (auto _ : state) {
        state.PauseTiming();
        while (camera.busy())
            scene.runtime->Frame();
        camera.CapturedScreen_Obj = scene.board;
        state.ResumeTiming();
        benchmark::DoNotOptimize(camera.CaptureFinalImageForColorRainMode());
        scene.runtime->Frame();  // the capture: draw, read back, hand to the writer
    }
}
BENCHMARK(BM_CaptureFrame)->Unit(benchmark::kMillisecond);

void BM_SaveCopyAndTest(benchmark::State& state) {
    const int w = 890, h = 592;
    std::vector<Color32> paint(w * h, Color32{250, 120, 30, 255}), outline(w * h, Color32{0, 0, 0, 0});
    std::vector<Color32> copy;
    for (auto _ : state) {
        copy.assign(paint.begin(), paint.end());
        benchmark::DoNotOptimize(game::picturesave::IsPictureFinished(copy, outline, 200));
    }
}
BENCHMARK(BM_SaveCopyAndTest)->Unit(benchmark::kMillisecond);

void BM_WriterEncodeAndWrite(benchmark::State& state) {
    const int w = 890, h = 592;
    std::vector<Color32> paint(w * h);
    for (int i = 0; i < w * h; ++i)
        paint[i] = Color32{static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>((i / w) % 200), 90, 255};
    const auto file = std::filesystem::temp_directory_path() / "colouring-bench-writer.png";
    for (auto _ : state) {
        auto png = ImageCodec::EncodePng(w, h, paint.data());
        if (!png || !WriteFileAtomic(file, *png)) {
            state.SkipWithError("the picture did not write");
            return;
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriterEncodeAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
