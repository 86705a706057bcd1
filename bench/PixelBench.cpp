// Pixel art by numbers: building and clearing both boards of a picture with one colour-selection broadcast, at
// 16 × 16 and 32 × 32 cells, and drawing the screen with 16 × 16 boards at 1280 × 800.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"
#include "game/modes/PixelManager.h"

using game::PixelPicture;

using namespace engine;

namespace {

// A side × side picture in eight colours, a transparent border around it.
std::shared_ptr<const PixelPicture> Picture(int side) {
    const std::string letters = "ABCDEFGH";
    std::vector<std::pair<char, Color>> palette;
    for (int i = 0; i < 8; ++i)
        palette.push_back({letters[i], Color(i / 8.0f, 1 - i / 8.0f, 0.5f, 1)});
    std::vector<std::string> rows;
    for (int y = 0; y < side; ++y) {
        std::string row;
        for (int x = 0; x < side; ++x)
            row += (x == 0 || y == 0) ? '.' : letters[(x / 3 + y / 2) % 8];
        rows.push_back(row);
    }
    return std::make_shared<const PixelPicture>(PixelPicture::FromRows("1", rows, palette));
}

struct PixelScreen {
    explicit PixelScreen(int side)
        : runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-pixel"}) {
        runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
        GameObject& canvas = GameObject::CreateUI("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({1136, 710});
        GameObject* root = TemplateRegistry::Instantiate("Prefabs/UIScreens/PixelColor", &canvas.transform());
        screen = root->GetComponent<PixelManager>();
        screen->_lstQuestionsTextures = {Picture(side), Picture(side)};
        runtime.RunFor(0.3);
    }
    Runtime runtime;
    PixelManager* screen = nullptr;
};

void BM_BuildAndClearBoards(benchmark::State& state) {
    PixelScreen pixel(static_cast<int>(state.range(0)));
    PixelManager& screen = *pixel.screen;
    for (auto _ : state) {
        screen.isGameCompleted = false;
        screen.ResetGameData();  // clears both boards and the row, and chooses the next picture
        screen.CancelInvoke("calculateSpaceAvailable");
        screen.calculateSpaceAvailable();  // both boards, the swatch row and the first selection
        PixelManager::OnColorSelection.Invoke(screen.Colors.back().colour);
        state.PauseTiming();
        pixel.runtime.Frame();  // the cleared cells are freed at the end of a frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndClearBoards)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_ColourSelectionBroadcast(benchmark::State& state) {
    PixelScreen pixel(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state)
        PixelManager::OnColorSelection.Invoke(pixel.screen->Colors[i++ % pixel.screen->Colors.size()].colour);
}
BENCHMARK(BM_ColourSelectionBroadcast)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_FrameWith16x16Boards(benchmark::State& state) {
    PixelScreen pixel(16);
    RenderTexture& fb = *pixel.runtime.Service<FrameCompositor>().framebuffer();
    for (auto _ : state) {
        fb.Clear({0, 0, 0, 255});
        UISystem::Ensure().Draw(fb);
        benchmark::DoNotOptimize(fb.sampleData());
    }
    // Frames copied whole or redrawn in part rather than drawn anew.
    state.counters["replayed"] = UISystem::Ensure().replayedFrames();
    state.counters["partly"] = UISystem::Ensure().partlyRedrawnFrames();
}
BENCHMARK(BM_FrameWith16x16Boards)->Unit(benchmark::kMillisecond);

}  // namespace
