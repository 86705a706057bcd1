// Stroke input benchmarks on the loaded canvas: one frame's stroke segment through the whole input path (a 1-s
// stroke at 60 fps through ContinueLine and the paint render, brush sizes 50 and 90; goal: at most 2 ms a segment,
// counter s_per_segment), the undo copies of one stroke on the 890 x 592 paint, and what 100 strokes leave behind
// (point pool, scratch targets and undo slots must stay flat: compare the counters after 10 and after 100).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/brush/BrushContext.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/canvas/undo/SnapshotCommand.h"
#include "game/core/controller/GameUIController.h"
#include "game/vector/import/MainThreadDispatcher.h"

namespace {

struct Canvas {
    Canvas() : runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-canvasinput"}) {
        engine::Screen::SetResolution(1280, 800);
        PinseloPro::Vectrine::MainThreadDispatcher::Instance();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        canvas = game::pinselo::EnsurePinselo();
        engine::PlayerPrefs::SetInt("TapToFillModeHelp", 1);
        controller->CurrentModeType = "TapToFill";
        controller->PictureNameList = {"194"};
        controller->SelectedPictureId = 0;
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        while (!canvas->RegionTexture && canvas->OutlineResult != PinseloPro::Vectrine::ImportResult::Failed) {
            runtime.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        input = canvas->screenCameraController->GetComponent<ScreenCameraController>();
        controller->CurrentModeType = "FillColors";
        config().ModeType = "FillColors";
        config().SelectedMode = "CrayonColorMode";
        canvas->Painter->canvas().CurrentMode = "FillColors";
        canvas->SetInputBounds(false);
        canvas->Painter->SelectBrush("Crayon");
        canvas->Painter->SetColor({0.2f, 0.5f, 0.9f, 1});
    }
    Pinselo::Tools::LineConfig& config() { return *canvas->LineConfig->settings; }
    bool ready() const { return canvas->RegionTexture && input; }

    // One 1-s stroke of 60 points across the picture; `render` draws each frame's swatches into the paint.
    void Stroke(int n, bool render) {
        const float y = -200.0f + static_cast<float>(n % 40) * 10;
        auto at = [&](int i) { return engine::Vector2{-400.0f + i * 13.0f, y + (i % 7) * 3.0f}; };
        input->BeginLine(config(), 1, at(0), ScreenOf(at(0)), false);
        for (int i = 1; i < 60; ++i) {
            input->ContinueLine(1, at(i), ScreenOf(at(i)), true);
            if (render)
                canvas->Painter->Render();
        }
        input->EndLine(1, at(59), false);
    }
    engine::Vector2 ScreenOf(engine::Vector2 w) const { return input->Camera->WorldToScreenPoint({w.x, w.y, 0}).xy(); }

    engine::Runtime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
    ScreenCameraController* input = nullptr;
};

Canvas& Shared() {
    static Canvas canvas;
    return canvas;
}

void BM_StrokeSegmentThroughInput(benchmark::State& state) {
    Canvas& c = Shared();
    if (!c.ready()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    c.canvas->Painter->SetSize(static_cast<float>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        c.Stroke(n++, true);
        state.PauseTiming();
        c.runtime.Frame();  // the after-stroke undo step
        state.ResumeTiming();
    }
    state.counters["s_per_segment"] = benchmark::Counter(static_cast<double>(state.iterations()) * 59,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StrokeSegmentThroughInput)->Arg(50)->Arg(90)->Unit(benchmark::kMillisecond);

// The two copies of one stroke's undo step (before and after), on a full ring as after many strokes.
void BM_UndoCopiesPerStroke(benchmark::State& state) {
    Canvas& c = Shared();
    if (!c.ready()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    UndoManager& history = *c.canvas->UndoManager;
    for (auto _ : state) {
        auto command = std::make_shared<Pinselo::Canvas1::SnapshotCommand>(history);
        command->BeforeCommand();
        command->AfterCommand();
        history.AddNewCommandToHistory(command);
    }
}
BENCHMARK(BM_UndoCopiesPerStroke)->Unit(benchmark::kMicrosecond);

// Strokes with their undo steps; the counters show what is left alive after them.
void BM_StrokesLeaveMemoryFlat(benchmark::State& state) {
    Canvas& c = Shared();
    if (!c.ready()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    const int strokes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int n = 0; n < strokes; ++n) {
            c.Stroke(n, false);
            c.runtime.Frame();
        }
    }
    state.counters["point_pool"] = static_cast<double>(Pinselo::Tools::BrushContext::PoolSize());
    state.counters["temporaries"] = static_cast<double>(engine::Graphics::temporaryCount());
    state.counters["undo_steps"] = static_cast<double>(c.canvas->UndoManager->commandCount());
    state.counters["queued_draws"] = static_cast<double>(engine::Graphics::queuedDrawCount());
}
BENCHMARK(BM_StrokesLeaveMemoryFlat)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
