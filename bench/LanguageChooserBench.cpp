// The language chooser drawn with the kit art at 1280 × 800 on one core, once its art is cached: one whole frame
// (layout, behaviours, drawing) of the open popup with every language in its grids.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"

using namespace engine;

namespace {

void BM_LanguageChooserFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-chooser";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    runtime.Service<FrameCompositor>().SetScreenSize(1280, 800);
    GameObject& central = GameObject::Create("GameUIController");
    central.SetActive(false);
    GameUIController::Instance = &central.AddComponent<GameUIController>();
    LocaleManager* locales = LocaleManager::Instance();
    GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1136, 640});
    scaler.SetMatchWidthOrHeight(1);
    for (int i = 0; i < 2000 && locales->isLoading(); ++i) {
        runtime.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!TemplateRegistry::Instantiate("Prefabs/UIScreens/SelectLanguagePopup", &canvas.transform())) {
        state.SkipWithError("no language chooser template");
        return;
    }
    runtime.RunFrames(30);  // laid out, its art rendered and cached
    for (auto _ : state)
        runtime.Frame();
}
BENCHMARK(BM_LanguageChooserFrame)->Unit(benchmark::kMillisecond);

}  // namespace
