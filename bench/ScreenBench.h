// What the screen benchmarks share: a runtime at 1280 × 800 drawing on one core with the central controller, the
// string tables loaded and a canvas scaled like the game's, into which one screen template is made.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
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

namespace bench {

// A fresh runtime (in its own temporary folder named after `name`) showing the template `screen`; none, with the
// benchmark skipped, when the template is missing.
inline std::unique_ptr<engine::Runtime> OpenScreen(benchmark::State& state, const std::string& name,
                                                   const std::string& screen) {
    using namespace engine;
    RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
    std::filesystem::remove_all(folder);
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
    runtime->Service<FrameCompositor>().SetScreenSize(1280, 800);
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
        runtime->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!TemplateRegistry::Instantiate(screen, &canvas.transform())) {
        state.SkipWithError(("no template " + screen).c_str());
        return nullptr;
    }
    return runtime;
}

}  // namespace bench
