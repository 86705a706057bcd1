// The grown-ups gate drawn with the kit art at 1280 × 800 on one core once its art is cached (one whole frame:
// layout, behaviours, the figures' tweens and animators, drawing; goal 4 ms), and the print picture's resampling
// of a saved 890 × 592 picture to 370 × 285 (goal 2 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/NativeShareController.h"

using namespace engine;

namespace {

void BM_GrownUpsGateFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-gate";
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
    if (!TemplateRegistry::Instantiate("Prefabs/UIScreens/ParentSectionPopUp", &canvas.transform())) {
        state.SkipWithError("no gate template");
        return;
    }
    runtime.RunFrames(90);  // asked, laid out, the figures risen, the art rendered and cached
    for (auto _ : state)
        runtime.Frame();
}
BENCHMARK(BM_GrownUpsGateFrame)->Unit(benchmark::kMillisecond);

void BM_PrintPictureResampling(benchmark::State& state) {
    Texture2D saved(890, 592);
    for (int y = 0; y < 592; ++y)
        for (int x = 0; x < 890; ++x)
            saved.SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255});
    for (auto _ : state)
        benchmark::DoNotOptimize(NativeShareController::ScaleTexture(saved, 370, 285));
}
BENCHMARK(BM_PrintPictureResampling)->Unit(benchmark::kMillisecond);

}  // namespace
