// Layout plus drawing of a 150-element screen with text at 1280 × 800: a grid of 50 picture cards, each a
// sliced frame, a label and a radial progress ring, under a scaled canvas.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// The constructor builds the whole tree once and both benchmarks then redraw it, so creating
// objects is never timed. 50 cards with a label and a ring each make the 150 elements.
struct Screen150 {
    Screen150() : runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-ui"}) {
        runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
        GameObject& c = GameObject::CreateUI("Canvas");
        c.AddComponent<Canvas>();
        c.AddComponent<CanvasScaler>();
        GameObject& grid = AddUIObject(c, "Grid", Placement::Stretch(20, 20, 20, 20));
        GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
        // Ten columns of 100 with gaps of 8 make the grid 10 × 100 + 9 × 8 = 1072 units wide, and
        // the 50 cards fill five rows, 532 high.
        layout.SetCellSize({100, 100});
        layout.SetSpacing({8, 8});
        layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(10);
        for (int i = 0; i < 50; ++i) {
            GameObject& card = AddUIObject(grid, "Card" + std::to_string(i), Placement::Centre({100, 100}));
            card.AddComponent<Image>().SetColor({1, 0.9f, 0.7f, 1});
            GameObject& label = AddUIObject(card, "Label", Placement::Bottom(4, {96, 30}));
            Text& text = label.AddComponent<Text>();
            text.SetText("Picture " + std::to_string(i));
            text.SetFontSize(18);
            text.SetAlignment(TextAnchor::MiddleCenter);
            labels.push_back(&text);
            GameObject& ring = AddUIObject(card, "Ring", Placement::Top(8, {50, 50}));
            Image& fill = ring.AddComponent<Image>();
            fill.SetType(Image::Type::Filled);
            // Float division spreads the rings from empty on card 0, through half on card 25, to
            // 0.98 on card 49.
            fill.SetFillAmount(i / 50.0f);
        }
        // One whole frame before any timing, so first-frame work stays out of the measured loop.
        runtime.Frame();
    }
    // Declared before the labels because members are built in order: the constructor body needs a
    // live runtime to create objects.
    Runtime runtime;
    // Borrowed pointers, one per card in card order, for rewriting the texts.
    std::vector<Text*> labels;
};

void BM_LayoutAndDraw150(benchmark::State& state) {
    Screen150 screen;
    RenderTexture& fb = *screen.runtime.Service<FrameCompositor>().framebuffer();
    for (auto _ : state) {
        fb.Clear({0, 0, 0, 255});
        // Draws the UI directly instead of running a frame, which keeps the runtime's other
        // per-frame work out of the figure.
        UISystem::Ensure().Draw(fb);
        benchmark::DoNotOptimize(fb.sampleData());
    }
}
BENCHMARK(BM_LayoutAndDraw150)->Unit(benchmark::kMillisecond);

// The same with every label's text changed each frame (new layouts, cached glyphs).
void BM_LayoutAndDraw150NewTexts(benchmark::State& state) {
    Screen150 screen;
    RenderTexture& fb = *screen.runtime.Service<FrameCompositor>().framebuffer();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Neighbouring rounds always give a label a different number: label 49 reads "Page 50" in
        // round 1 and wraps to "Page 0" in round 51. Only 100 strings occur, and setting them is
        // timed.
        for (size_t i = 0; i < screen.labels.size(); ++i)
            screen.labels[i]->SetText("Page " + std::to_string((i + round) % 100));
        fb.Clear({0, 0, 0, 255});
        UISystem::Ensure().Draw(fb);
        benchmark::DoNotOptimize(fb.sampleData());
    }
}
BENCHMARK(BM_LayoutAndDraw150NewTexts)->Unit(benchmark::kMillisecond);

}  // namespace
