// The level-complete screen and the reward screens that follow a finished picture, in the main scene at
// 1280 × 800 on one core, with their art cached (each screen was shown once before it is timed).
// Goals, each ≤ 4 ms a whole frame:
// - the level-complete screen while the finished picture wobbles and flies into the gallery board;
// - the good-job celebration: sign, mascot, confetti and balloons;
// - the sticker board with its 71-item strip while a sticker is dragged across the board;
// - the gift box opening by itself and its toy coming out, the mascot cheering;
// - the stamp board while a pressed stamp leaves its print and the other stamps drop away.
// Each runs with the gameplay screen's mascot switched off (mascot:0) and with the lion and the rabbits the screen
// hosts (mascot:1).
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/canvas/GamePlayBackground.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/LevelComplete.h"
#include "game/flow/rewards/CollectSticker.h"
#include "game/flow/rewards/StampCollection.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kSlideIn = 0.75 + 2.5;  // the reward board's delay and walk across

// With COLOURING_BENCH_SHOTS naming a folder, the frame just drawn is written there as `name`.png, so that what
// is timed can be looked at.
void Shot(Runtime& runtime, const std::string& name) {
    const char* folder = std::getenv("COLOURING_BENCH_SHOTS");
    if (!folder)
        return;
    const RenderTexture& frame = *runtime.Service<FrameCompositor>().framebuffer();
    auto png = ImageCodec::EncodePng(frame.width(), frame.height(), frame.pixelData().data(), false);
    if (!png.ok() || !WriteFileAtomic(std::filesystem::path(folder) / (name + ".png"), *png).ok())
        Log::Error("RewardsBench", "the shot", name, "was not written");
}

// The slowest timed frame, wall time, reported as the counter "slowest_ms": a one-off stall (a record written as a
// reward is taken) shows there rather than thinned out in the mean.
class SlowestFrame {
  public:
    void Start() { start_ = std::chrono::steady_clock::now(); }
    void Stop() {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start_;
        slowest_ = std::max(slowest_, took.count());
    }
    void Report(benchmark::State& state) const { state.counters["slowest_ms"] = slowest_; }

  private:
    std::chrono::steady_clock::time_point start_;
    double slowest_ = 0;
};

// The main scene with the tap mode's gameplay screen up over a returning player's menu, as when a picture is
// being coloured.
struct GameplayScene {
    std::unique_ptr<Runtime> runtime;
    bool mascot = false;

    GameplayScene(const std::string& name, bool withMascot) {
        RasterWorkers::SetThreadCount(1);
        const auto folder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name);
        std::filesystem::remove_all(folder);
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
        bench::StartMainMenu(*runtime, {"ArtGalleryHelp"}, 4.0);
        GameUIController* controller = GameUIController::Instance.get();
        controller->CurrentModeType = "TapToFill";
        Transform& canvas = controller->UICanvas->transform();
        if (Transform* menu = canvas.Find("MainScreen"))
            menu->gameObject().SetActive(false);
        if (Transform* gameplay = canvas.Find("GamePlay"))
            gameplay->gameObject().SetActive(true);
        // Without `withMascot` the characters are switched off: the rewards' calls still run, nothing is drawn.
        mascot = withMascot;
        if (LionSpineAnimationController* lion = LionSpineAnimationController::Instance.get(); lion && !withMascot)
            for (SkeletonGraphic* skeleton :
                 {lion->LionSpineSkeletonAnimation.get(), lion->TikkoSpineSkeletonAnimation.get(),
                  lion->TikkoSpine_boardSkeletonAnimation.get()})
                if (skeleton)
                    skeleton->gameObject().SetActive(false);
        runtime->RunFor(0.7);  // the background has handed over its gallery board
    }

    static GamePlayUI* Gameplay() { return GamePlayUI::Instance.get(); }
    static GamePlayBackground* Background() {
        GamePlayUI* gameplay = Gameplay();
        return gameplay && gameplay->Gameplay_Background
                   ? gameplay->Gameplay_Background->GetComponent<GamePlayBackground>()
                   : nullptr;
    }

    // Next on the level-complete screen with the stored counter `counter` (already advanced by the finished
    // picture): the good-job background comes and the counter's reward slides in. Null when none came.
    GameObject* ShowReward(int counter) {
        GamePlayBackground* background = Background();
        GamePlayUI* gameplay = Gameplay();
        if (!background || !gameplay)
            return nullptr;
        if (mascot)  // the level-complete screen leaves the lion out
            gameplay->EnableLionCanvas(true, false, false);
        PlayerPrefs::SetInt("GamePlayCount", counter);
        gameplay->IslevelCompletedCalled = true;
        background->StartCoroutine(background->MoveGamePlayBackground());
        return gameplay->currentGameMode.get();
    }

    // The reward gone, as its board's slide-out would leave it, so that the next one slides in alone.
    void DropReward() {
        if (GamePlayUI* gameplay = Gameplay(); gameplay && gameplay->currentGameMode) {
            Destroy(gameplay->currentGameMode.get());
            gameplay->currentGameMode = nullptr;
        }
        runtime->Frame();
    }
};

// Times whole frames of the reward `counter` chooses, in windows of `length` seconds starting `from` seconds after
// its slide began; `during` (if any) drives the screen before every frame of a window, given the seconds since the
// window opened. A new reward slides in for every window; the first one, shown whole untimed, caches the art.
void RewardFrames(benchmark::State& state, const std::string& name, int counter, double from, double length,
                  const std::function<void(GameObject&, double)>& during = {}) {
    const bool withMascot = state.range(0) != 0;
    GameplayScene scene(name, withMascot);
    if (!scene.ShowReward(counter)) {
        state.SkipWithError("no reward screen");
        return;
    }
    scene.runtime->RunFor(from + length + 1.0);
    scene.DropReward();
    const int frames = static_cast<int>(length / kFrame);
    int frame = frames;
    GameObject* screen = nullptr;
    bool shot = false;
    SlowestFrame slowest;
    for (auto _ : state) {
        if (frame == frames) {
            state.PauseTiming();
            scene.DropReward();
            screen = scene.ShowReward(counter);
            scene.runtime->RunFor(from);
            frame = 0;
            state.ResumeTiming();
        }
        slowest.Start();
        if (during && screen)
            during(*screen, frame * kFrame);
        scene.runtime->Frame();
        slowest.Stop();
        if (++frame == frames / 2 && !shot) {
            state.PauseTiming();
            Shot(*scene.runtime, name + (withMascot ? "-mascot" : ""));
            shot = true;
            state.ResumeTiming();
        }
    }
    slowest.Report(state);
}

void BM_GoodJobFrame(benchmark::State& state) {
    // From the sign's entrance past the confetti and the Next button to the hand over the balloons.
    RewardFrames(state, "good-job", 1, kSlideIn, 6.0);
}
BENCHMARK(BM_GoodJobFrame)->ArgName("mascot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StickerBoardDragFrame(benchmark::State& state) {
    // Picking opens 3.9 s after the board has arrived; the first sticker of the strip is then carried from the
    // strip across the board for two seconds.
    RewardFrames(state, "sticker-board", 2, kSlideIn + 4.0, 2.0, [](GameObject& screen, double t) {
        auto* board = screen.GetComponent<CollectSticker>();
        if (!board || !board->stickerParent || !board->ParentObj)
            return;
        const Rect area = RectTransformUtility::ScreenRect(*board->ParentObj->rectTransform());
        if (t == 0) {
            Transform& strip = board->stickerParent->transform();
            if (strip.childCount() > 0 && strip.GetChild(0)->childCount() > 0)
                (void)board->PickUp(strip.GetChild(0)->GetChild(0)->gameObject());
        }
        const float along = static_cast<float>(t / 2.0);
        board->Follow({area.x + area.width * along, area.y + area.height * (0.2f + 0.6f * along)});
    });
}
BENCHMARK(BM_StickerBoardDragFrame)->ArgName("mascot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GiftBoxFrame(benchmark::State& state) {
    // The header and the mascot's letters, the box opening by itself at 6.5 s and the toy coming out.
    RewardFrames(state, "gift-box", 4, kSlideIn, 7.5);
}
BENCHMARK(BM_GiftBoxFrame)->ArgName("mascot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StampBoardFrame(benchmark::State& state) {
    // The three stamps are out 4 s after the board has arrived; the first is pressed as the window opens.
    RewardFrames(state, "stamp-board", 6, kSlideIn + 4.5, 3.0, [](GameObject& screen, double t) {
        auto* stamps = screen.GetComponent<StampCollection>();
        if (t == 0 && stamps && !stamps->ListOfStampObject.empty())
            stamps->PressStamp(stamps->ListOfStampObject[0].get());
    });
}
BENCHMARK(BM_StampBoardFrame)->ArgName("mascot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Frames of the level-complete screen while its picture copy is on the board: the wobble, then the flight into
// the gallery board. The screen is opened again (untimed) for every flight; the first one caches the art.
void BM_LevelCompleteFlightFrame(benchmark::State& state) {
    const bool withMascot = state.range(0) != 0;
    GameplayScene scene("level-complete", withMascot);
    auto flyer = [] {
        StackManager* stack = StackManager::Instance.get();
        GameObject* top = stack && stack->GetPeekScreenName() == "LevelComplete" ? stack->PeekScreen() : nullptr;
        return top ? top->transform().Find("ModeGameplay/Main-Board/PictureFlyer") : nullptr;
    };
    auto open = [&scene, &flyer]() -> bool {
        StackManager* stack = StackManager::Instance.get();
        GameObject* screen = stack ? stack->SpawnUIScreen("LevelComplete", false, true) : nullptr;
        auto* level = screen ? screen->GetComponent<LevelComplete>() : nullptr;
        if (!level)
            return false;
        if (Transform* flash = screen->transform().Find("Flash"))  // as the finished canvas opens it
            flash->gameObject().SetActive(true);
        if (level->RegionImg)
            level->RegionImg->SetArt("Art/Backgrounds/Meadow");  // stands for the saved picture
        for (int i = 0; i < 600 && !flyer(); ++i)
            scene.runtime->Frame();
        return flyer() != nullptr;
    };
    auto close = [&scene] {
        StackManager* stack = StackManager::Instance.get();
        if (!stack || stack->GetPeekScreenName() != "LevelComplete")
            return;
        GamePlayUI::OnNextClickedEvent.Invoke();
        for (int i = 0; i < 600 && stack && stack->GetPeekScreenName() == "LevelComplete"; ++i)
            scene.runtime->Frame();
    };
    if (!open()) {
        state.SkipWithError("no picture flight on the level-complete screen");
        return;
    }
    while (flyer())
        scene.runtime->Frame();
    close();
    bool flying = false, shot = false;
    int shotIn = 0, frames = 0, fromStill = 0;
    SlowestFrame slowest;
    for (auto _ : state) {
        if (!flying) {
            state.PauseTiming();
            close();
            if (!open()) {
                state.SkipWithError("the picture flight did not start again");
                break;
            }
            flying = true;
            state.ResumeTiming();
        }
        const int stillBefore = UISystem::Ensure().redrawnFromStillFrames();
        slowest.Start();
        scene.runtime->Frame();
        slowest.Stop();
        ++frames;
        fromStill += UISystem::Ensure().redrawnFromStillFrames() - stillBefore;
        flying = flyer() != nullptr;
        if (flying && !shot && ++shotIn == 70) {
            state.PauseTiming();
            Shot(*scene.runtime, withMascot ? "level-complete-mascot" : "level-complete");
            shot = true;
            state.ResumeTiming();
        }
    }
    slowest.Report(state);
    // The share of frames that started from the kept picture of the still board (the lion drawn over it).
    state.counters["from_still"] = frames > 0 ? static_cast<double>(fromStill) / frames : 0;
}
BENCHMARK(BM_LevelCompleteFlightFrame)->ArgName("mascot")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
