// Painting canvas benchmarks: load-to-ready of each built-in picture in the "Prefabs/Pinselo" canvas, from the
// start of the load (picture source, outline on the import workers, region map, layers, paint cleared) until the
// canvas is ready. Goal: at most 0.5 s a picture. Real time, since the import runs on worker threads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "game/vector/import/MainThreadDispatcher.h"

namespace {

const std::vector<std::string> kPictures = {"194", "195", "196", "197", "198", "199",
                                            "200", "201", "202", "203", "204", "205"};

struct Canvas {
    Canvas() : runtime({.dataFolder = std::filesystem::temp_directory_path() / "colouring-bench-canvas"}) {
        PinseloPro::Vectrine::MainThreadDispatcher::Instance();
        controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        canvas = game::pinselo::EnsurePinselo();
        engine::PlayerPrefs::SetInt("TapToFillModeHelp", 1);
        controller->CurrentModeType = "TapToFill";
        controller->PictureNameList = kPictures;
    }
    engine::Runtime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
};

Canvas& Shared() {
    static Canvas canvas;
    return canvas;
}

void BM_LoadToReady(benchmark::State& state) {
    Canvas& c = Shared();
    const int index = static_cast<int>(state.range(0));
    state.SetLabel(kPictures[static_cast<size_t>(index)]);
    for (auto _ : state) {
        c.controller->SelectedPictureId = index;
        c.canvas->StartCoroutine(c.canvas->SetTexturedata(""));
        while (!c.canvas->RegionTexture && c.canvas->OutlineResult != PinseloPro::Vectrine::ImportResult::Failed) {
            c.runtime.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (!c.canvas->RegionTexture) {
            state.SkipWithError(c.canvas->OutlineFailure.c_str());
            break;
        }
    }
}
BENCHMARK(BM_LoadToReady)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
