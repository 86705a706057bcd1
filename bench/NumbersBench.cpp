// Goal: a colour-by-numbers tap, its area's whole fill and the frame showing it, ≤ 1 ms (one core, 1280 × 800).
// BM_NumbersPlainFrame is the same frame without the tap, for the tap's own share.
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/panel/NumberPens.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

// The main scene in colour-by-numbers mode on picture "31" with its pen column, the start sequence over.
struct NumberScene {
    std::unique_ptr<Runtime> runtime;
    CanvasController* canvas = nullptr;
    CommonMode* panel = nullptr;
    ScreenCameraController* input = nullptr;

    NumberScene() {
        RasterWorkers::SetThreadCount(1);
        const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-numbers";
        std::filesystem::remove_all(folder);
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
        bench::StartMainMenu(*runtime, {"ColorByNumberModeHelp", "IsModeHelpFinish", "IsObjectSizeHelpFinish"}, 4.0);
        GameUIController* controller = GameUIController::Instance.get();
        controller->CurrentModeType = "ColorsByNumbers";
        controller->PictureNameList = {"31"};
        controller->SelectedPictureId = 0;
        controller->IsFromSelectPictureScreen = true;
        if (GameObject* menu = GameObject::Find("MainScreen"))
            menu->SetActive(false);
        GameObject* made =
            TemplateRegistry::Instantiate(game::numberpens::kTemplate, &controller->GamePlayCanvas->transform());
        panel = made ? made->GetComponent<CommonMode>() : nullptr;
        if (!panel)
            return;
        // The outline import runs off the main thread: wait on the region map, not on a frame count.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (;;) {
            canvas = controller->PinseloCanvas.get();
            if (canvas &&
                (canvas->RegionTexture || canvas->OutlineResult == PinseloPro::Vectrine::ImportResult::Failed))
                break;
            if (std::chrono::steady_clock::now() > deadline)
                break;
            runtime->Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (!canvas || !canvas->RegionTexture)
            return;
        runtime->RunFor(6.0);  // the panel's start sequence, its pen set-up included
        if (canvas->screenCameraController)
            input = canvas->screenCameraController->GetComponent<ScreenCameraController>();
    }

    bool ready() const { return canvas && canvas->RegionTexture && panel && panel->ContentObj && input; }

    // The pen showing `number` (the column is ordered by number) and the record of its area.
    GameObject* Pen(int number) {
        Transform& column = panel->ContentObj->transform();
        return number >= 1 && number <= column.childCount() ? &column.GetChild(number - 1)->gameObject() : nullptr;
    }
    const JsonFileData* Record(int number) const {
        for (const JsonFileData& record : canvas->MyjsonFileDataList)
            if (record.DisplayNumber == number)
                return &record;
        return nullptr;
    }
    GameObject* Label(const JsonFileData& record) {
        Transform* found = canvas->MyObj->transform().Find(std::to_string(record.SequenceNumber));
        return found ? &found->gameObject() : nullptr;
    }
    // The world point over the area's seed pixel (the paint lies centred on the canvas, a pixel a unit).
    Vector2 SeedWorld(const JsonFileData& record) const {
        const Vector3 centre = canvas->transform().position();
        return {record.MyPos.x + 0.5f - canvas->Width / 2 + centre.x,
                record.MyPos.y + 0.5f - canvas->Height / 2 + centre.y};
    }

    // The label open again: its fade stopped (so the pen is not retired), shown at rest.
    void Reopen(const JsonFileData& record) {
        GameObject* label = Label(record);
        if (!label)
            return;
        tween::KillTarget(label->transform());
        label->transform().SetLocalScale({90, 90, 90});
        if (auto* sprite = label->GetComponent<SpriteRenderer>()) {
            Color c = sprite->color();
            c.a = 1;
            sprite->SetColor(c);
        }
    }

    // Pen `number` chosen and settled, every area open again and the paint blank.
    void Prepare(int number, std::initializer_list<int> numbers) {
        for (int n : numbers)
            Reopen(*Record(n));
        InputController::Instance()->EnableInput();
        panel->OnButtonClicked(Pen(number));
        runtime->RunFor(0.3);
        for (int n : numbers)
            Reopen(*Record(n));
        canvas->ClearCanvs();
        InputController::Instance()->EnableInput();
    }

    // A finger down and up on the area, as the touch handler passes it, then the frame that shows the fill; adds
    // the seconds of the input part to `inputSeconds`.
    void Tap(Vector2 world, double& inputSeconds) {
        const auto start = std::chrono::steady_clock::now();
        const Vector2 screen = input->Camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
        input->BeginLine(*canvas->LineConfig->settings, 0, world, screen, true);
        input->EndLine(0, world, false);
        inputSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        runtime->Frame();
    }
};

int ChangedPixels(const PixelBuffer& before, const RenderTexture& paint) {
    const PixelBuffer& after = paint.pixelData();
    int changed = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        changed += before[i] != after[i];
    return changed;
}

void BM_NumbersTap(benchmark::State& state) {
    NumberScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the number picture or its pens did not load");
        return;
    }
    const int numbers[] = {1, 2};  // two pens, two areas: each tap fills an open area in a new colour
    for (int number : numbers)
        if (!scene.Pen(number) || !scene.Record(number) || !scene.Label(*scene.Record(number))) {
            state.SkipWithError("picture 31 lacks a pen, record or label for numbers 1 and 2");
            return;
        }
    // One untimed tap proves the fill reaches the paint.
    const std::shared_ptr<RenderTexture> paint = scene.canvas->PaintTexture();
    scene.Prepare(1, {1, 2});
    const PixelBuffer blank = paint->pixelData();
    double inputSeconds = 0;
    scene.Tap(scene.SeedWorld(*scene.Record(1)), inputSeconds);
    inputSeconds = 0;
    const int filled = ChangedPixels(blank, *paint);
    if (filled == 0) {
        state.SkipWithError("the tap did not fill its area");
        return;
    }
    state.counters["filled_px"] = filled;

    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int number = numbers[i++ % 2];
        scene.Prepare(number, {1, 2});
        const Vector2 at = scene.SeedWorld(*scene.Record(number));
        if (scene.canvas->SelectedNumber != number) {
            state.SkipWithError("the pen press did not choose its number");
            break;
        }
        state.ResumeTiming();
        scene.Tap(at, inputSeconds);
    }
    // A frame with no tap in it, for the fill's own share of the tapped frame.
    scene.Prepare(1, {1, 2});
    const auto idleStart = std::chrono::steady_clock::now();
    for (int f = 0; f < 30; ++f)
        scene.runtime->Frame();
    state.counters["idle_frame_us"] =
        1e6 * std::chrono::duration<double>(std::chrono::steady_clock::now() - idleStart).count() / 30;
    // The input's share (match and fill queued); the rest of the time is the frame, the paint render included.
    state.counters["input_us"] =
        1e6 * inputSeconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_NumbersTap)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same scene and preparation as BM_NumbersTap with a frame and no tap: the tap's own cost is the difference.
void BM_NumbersPlainFrame(benchmark::State& state) {
    NumberScene scene;
    if (!scene.ready() || !scene.Pen(1) || !scene.Record(1) || !scene.Record(2)) {
        state.SkipWithError("the number picture or its pens did not load");
        return;
    }
    const int numbers[] = {1, 2};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Prepare(numbers[i++ % 2], {1, 2});
        state.ResumeTiming();
        scene.runtime->Frame();
    }
}
BENCHMARK(BM_NumbersPlainFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
