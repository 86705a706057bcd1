// The menu's moving moments at 1280 × 800 on one core, one whole frame each (behaviours, layout, drawing): the main
// menu while the rabbit comes in and says hello, a reveal card flying 16 items (8 patterns and 8 stickers) at once,
// and the friends screen while its apps carousel slides.
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <filesystem>

#include "bench/ScreenBench.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"
#include "game/menu/CharacterIntroController.h"
#include "game/menu/friends/ScrollHandlerZumpoFriends.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

void BM_MenuWithTheRabbitEntering(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);  // one core
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-menu-rabbit";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    bench::StartMainMenu(runtime);
    CharacterIntroController* intros = CharacterIntroController::Instance.get();
    if (!intros || !StackManager::Instance || StackManager::Instance->GetPeekScreenName() != "MainScreen") {
        state.SkipWithError("the main menu is not on top");
        return;
    }
    intros->StopAnimationFromMainScreen();
    runtime.RunFor(6.0);  // the lion back in his idle cycle
    for (auto _ : state) {
        if (!intros->isAnyOtherAnimationWorking) {
            state.PauseTiming();
            if (!intros->ShowCharacterNow("Rabbit")) {
                state.SkipWithError("the rabbit cannot come in");
                break;
            }
            runtime.RunFor(0.5);  // parked off screen until she slides in
            state.ResumeTiming();
        }
        runtime.Frame();
    }
}
BENCHMARK(BM_MenuWithTheRabbitEntering)->Unit(benchmark::kMillisecond);

void BM_RevealWithSixteenItemsFlying(benchmark::State& state) {
    auto runtime = bench::OpenScreen(state, "reveal-flight", "Prefabs/UIScreens/NewPatternsAndStickerPopup");
    if (!runtime)
        return;
    GameObject* canvas = GameObject::Find("Canvas");
    // Both rows fly at once into one button, and start again once they have landed.
    auto launch = [&] {
        if (GameObject* old = GameObject::Find("NewPatternsAndStickerPopup"))
            DestroyImmediate(old);
        GameObject* made =
            TemplateRegistry::Instantiate("Prefabs/UIScreens/NewPatternsAndStickerPopup", &canvas->transform());
        auto* popup = made->GetComponent<NewPatternsAndStickerPopup>();
        GameObject& target = AddUIObject(*made, "Target", Placement::Centre({80, 80}, {-460, 120}));
        runtime->Frame();
        popup->StartCoroutine(popup->MoveColors(popup->PatternsRow.get(), &target));
        popup->StartCoroutine(popup->MoveColors(popup->StickersRow.get(), &target));
        return Time::timeAsDouble();
    };
    double started = launch();
    for (auto _ : state) {
        if (Time::timeAsDouble() - started > 1.0) {
            state.PauseTiming();
            started = launch();
            state.ResumeTiming();
        }
        runtime->Frame();
    }
}
BENCHMARK(BM_RevealWithSixteenItemsFlying)->Unit(benchmark::kMillisecond);

void BM_FriendsScreenMidSlide(benchmark::State& state) {
    auto runtime = bench::OpenScreen(state, "friends-slide", "Prefabs/UIScreens/NewZumpoFriendsmainscreen");
    if (!runtime)
        return;
    runtime->RunFor(1.5);
    GameObject* screen = GameObject::Find("NewZumpoFriendsmainscreen");
    auto* friends = screen ? screen->GetComponentInChildren<ScrollHandlerZumpoFriends>() : nullptr;
    if (!friends) {
        state.SkipWithError("no friends screen");
        return;
    }
    double started = -1;
    for (auto _ : state) {
        if (started < 0 || Time::timeAsDouble() - started > ScrollHandlerZumpoFriends::kSlideSeconds) {
            state.PauseTiming();
            friends->MoreAppsAnimationMove();  // the next page slides in over 0.5 s
            started = Time::timeAsDouble();
            state.ResumeTiming();
        }
        runtime->Frame();
    }
}
BENCHMARK(BM_FriendsScreenMidSlide)->Unit(benchmark::kMillisecond);

}  // namespace
