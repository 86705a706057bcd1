// The room hub at 1280 × 800 on one core: building its template from the packed bundle, and one whole frame of
// Zumpo's room, of the family room and of the friends room's dance (four skeletons) once settled with their art
// cached; and a frame of the older room's family view.
#include <benchmark/benchmark.h>

#include "GardenStart.h"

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
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/older/OlderRoomDoor.h"
#include "game/rooms/older/Zumpo_Room.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

std::shared_ptr<const Bundle> RoomBundle() {
    return bench::PackedBundle("zumporoomrewamp");
}

enum class Room { Zumpo, Family, FriendsDance };

void RoomFrame(benchmark::State& state, Room room) {
    RasterWorkers::SetThreadCount(1);
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-room";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    bench::StartMainMenu(runtime);
    auto made = bench::PushBundleScreen(RoomBundle(), "ZumpoRoomRewamp", "ZumpoRoomRewamp");
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    runtime.RunFor(3.0);
    if (room == Room::Family) {
        ZumpoRoomAnimations::Instance->OnClickOfFamilyButton(nullptr);
        runtime.RunFor(8.0);
    } else if (room == Room::FriendsDance) {
        ZumpoRoomAnimations::Instance->OnClickOfFriendsButton(nullptr);
        // The introduction, then 10 s alone until all four dance.
        for (int i = 0; i < 60 * 90 && !FreindsRoomAnimations::FriendsIDleCoroutineRunning; ++i)
            runtime.Frame();
        if (!FreindsRoomAnimations::FriendsIDleCoroutineRunning) {
            state.SkipWithError("the friends never danced");
            return;
        }
        runtime.RunFor(2.0);  // past the lead's announcement, into the dance
    }
    for (auto _ : state)
        runtime.Frame();
}

void BM_ZumpoRoomFrame(benchmark::State& state) {
    RoomFrame(state, Room::Zumpo);
}
BENCHMARK(BM_ZumpoRoomFrame)->Unit(benchmark::kMillisecond);

void BM_FamilyRoomFrame(benchmark::State& state) {
    RoomFrame(state, Room::Family);
}
BENCHMARK(BM_FamilyRoomFrame)->Unit(benchmark::kMillisecond);

// The dance lasts some seconds of game time: a fixed count of frames stays inside it.
void BM_FriendsDanceFrame(benchmark::State& state) {
    RoomFrame(state, Room::FriendsDance);
}
BENCHMARK(BM_FriendsDanceFrame)->Unit(benchmark::kMillisecond)->Iterations(240);

// The older room paged to its family view: five members, the spotlight and the tour.
void BM_OlderRoomFamilyViewFrame(benchmark::State& state) {
    RasterWorkers::SetThreadCount(1);
    const auto folder = std::filesystem::temp_directory_path() / "colouring-bench-older-room";
    std::filesystem::remove_all(folder);
    Runtime runtime({.dataFolder = folder});
    bench::StartMainMenu(runtime);
    GameObject& menu = GameObject::Create("BenchMenu");
    if (!game::olderroom::OpenOlderRoom(menu) || !Zumpo_Room::Instance) {
        state.SkipWithError("the older room could not be built");
        return;
    }
    runtime.RunFor(1.0);
    Zumpo_Room::Instance->CallFamilyScreen();
    runtime.RunFor(3.0);
    for (auto _ : state)
        runtime.Frame();
}
BENCHMARK(BM_OlderRoomFamilyViewFrame)->Unit(benchmark::kMillisecond)->Iterations(240);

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
