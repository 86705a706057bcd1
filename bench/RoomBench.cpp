// The room hub at 1280 × 800 on one core: building its template from the packed bundle, and one whole frame of
// Zumpo's room and of the family room once settled with their art cached.
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <filesystem>
#include <memory>

#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

std::shared_ptr<const Bundle> RoomBundle() {
    auto bundle = Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / "zumporoomrewamp");
    return bundle ? std::make_shared<const Bundle>(std::move(*bundle)) : nullptr;
}

Transform* UICanvas() {
    GameUIController* central = GameUIController::Instance.get();
    return central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
}

void RoomFrame(benchmark::State& state, bool family) {
    RasterWorkers::SetThreadCount(1);
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-room";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    bench::StartMainMenu(runtime);
    auto bundle = RoomBundle();
    auto made = bundle ? BundleTemplateRegistry::Instance().Instantiate(bundle, "ZumpoRoomRewamp", UICanvas())
                       : Result<GameObject*>::Fail("no room bundle");
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    made.value()->SetName("ZumpoRoomRewamp");
    StackManager::Instance->PushScreen(made.value());
    runtime.RunFor(3.0);
    if (family) {
        ZumpoRoomAnimations::Instance->OnClickOfFamilyButton(nullptr);
        runtime.RunFor(8.0);
    }
    for (auto _ : state)
        runtime.Frame();
}

void BM_ZumpoRoomFrame(benchmark::State& state) {
    RoomFrame(state, false);
}
BENCHMARK(BM_ZumpoRoomFrame)->Unit(benchmark::kMillisecond);

void BM_FamilyRoomFrame(benchmark::State& state) {
    RoomFrame(state, true);
}
BENCHMARK(BM_FamilyRoomFrame)->Unit(benchmark::kMillisecond);

void BM_BuildRoomTemplate(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-room-template";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    auto bundle = RoomBundle();
    if (!bundle) {
        state.SkipWithError("no room bundle");
        return;
    }
    for (auto _ : state) {
        auto made = BundleTemplateRegistry::Instance().Instantiate(bundle, "ZumpoRoomRewamp");
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        DestroyImmediate(made.value());
    }
}
BENCHMARK(BM_BuildRoomTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
