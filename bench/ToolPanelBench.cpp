// The tool panel of the brush mode in the main scene at 1280 × 800 on one core: a whole gameplay frame while a row
// switch moves the row buttons (goal 4 ms), and a first colour press whose paint texture is not rendered yet
// (rendered, then cached; goal within one frame, 16.7 ms, the frame included).
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/panel/ToolNames.h"
#include "game/canvas/panel/ToolPanelContent.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

// The main scene with the brush mode's panel over the canvas, its start sequence over.
struct PanelScene {
    std::unique_ptr<Runtime> runtime;
    CommonMode* panel = nullptr;

    explicit PanelScene(const std::string& name) {
        RasterWorkers::SetThreadCount(1);
        const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
        std::filesystem::remove_all(folder);
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
        bench::StartMainMenu(*runtime, {"FillColorModeHelp", "IsModeHelpFinish", "IsObjectSizeHelpFinish"}, 4.0);
        GameUIController* controller = GameUIController::Instance.get();
        controller->CurrentModeType = "FillColors";
        if (GameObject* menu = GameObject::Find("MainScreen"))
            menu->SetActive(false);
        game::pinselo::EnsurePinselo();
        GameObject* made = TemplateRegistry::Instantiate(game::toolpanel::kFillColorsTemplate,
                                                         &controller->GamePlayCanvas->transform());
        panel = made ? made->GetComponent<CommonMode>() : nullptr;
        runtime->RunFor(5.0);
    }

    GameObject* Tool(const char* tool) {
        Transform* found = panel->gameObject().transform().Find(std::string("Content/Top_ColorBox/") + tool);
        return found ? &found->gameObject() : nullptr;
    }
};

void BM_ToolPanelFrameDuringRowSwitch(benchmark::State& state) {
    PanelScene scene("tool-panel-switch");
    if (!scene.panel) {
        state.SkipWithError("no panel template");
        return;
    }
    const char* tools[] = {game::toolnames::kGlitter, game::toolnames::kWater, game::toolnames::kPattern,
                           game::toolnames::kCrayon};
    for (const char* tool : tools) {  // every row drawn once, its art cached
        InputController::Instance()->EnableInput();
        scene.panel->OnModeButtonClicked(scene.Tool(tool));
        scene.runtime->RunFor(1.0);
    }
    int frame = 0, next = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {  // a new switch while the buttons of the last one have settled
            state.PauseTiming();
            InputController::Instance()->EnableInput();
            scene.panel->OnModeButtonClicked(scene.Tool(tools[next++ % 4]));
            state.ResumeTiming();
        }
        scene.runtime->Frame();
    }
}
BENCHMARK(BM_ToolPanelFrameDuringRowSwitch)->Unit(benchmark::kMillisecond);

// The same gameplay frame with the panel away, for the panel's share of the frame.
void BM_GameplayFrameWithoutPanel(benchmark::State& state) {
    PanelScene scene("tool-panel-none");
    if (scene.panel)
        scene.panel->gameObject().SetActive(false);
    scene.runtime->RunFor(1.0);
    for (auto _ : state)
        scene.runtime->Frame();
}
BENCHMARK(BM_GameplayFrameWithoutPanel)->Unit(benchmark::kMillisecond);

void BM_FirstColourPress(benchmark::State& state) {
    PanelScene scene("tool-panel-press");
    if (!scene.panel) {
        state.SkipWithError("no panel template");
        return;
    }
    Transform* row = scene.panel->CurrentSelectedMode ? &scene.panel->CurrentSelectedMode->transform() : nullptr;
    if (!row || row->childCount() < 18) {
        state.SkipWithError("no crayon row");
        return;
    }
    // Each crayon once: its texture is not in the cache yet (the start rendered only button 17's).
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (index == 17)
            ++index;
        InputController::Instance()->EnableInput();
        state.ResumeTiming();
        scene.panel->OnButtonClicked(&row->GetChild(index++ % row->childCount())->gameObject());
        scene.runtime->Frame();
    }
}
BENCHMARK(BM_FirstColourPress)->Unit(benchmark::kMillisecond)->Iterations(24);

}  // namespace
