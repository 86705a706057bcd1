// The story pages at 1280 × 800 on one core, each over a settled main menu: one whole frame of the story video
// playing its 640 × 360 clip, one frame of the about page while a section jump scrolls, and the main thread's share
// of writing the story video's file when its bundle arrives (the write itself runs on a worker).
#include <benchmark/benchmark.h>

#include "MenuStart.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RasterWorkers.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/AssetInfo.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/menu/AboutusNew.h"
#include "game/menu/OurStory_Video.h"
#include "game/menu/story/StoryServices.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

const fs::path kClip = fs::path(COLOURING_SOURCE_ROOT) / "content/tweducation" / OurStoryDownloadController::kFileName;

// A settled main menu of a returning player, in a fresh data folder named after `name`.
std::unique_ptr<Runtime> StartMenu(const char* name) {
    RasterWorkers::SetThreadCount(1);
    const auto folder = fs::temp_directory_path() / (std::string("colouring-bench-") + name);
    fs::remove_all(folder);
    auto runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = folder});
    bench::StartMainMenu(*runtime);
    return runtime;
}

void BM_StoryVideoPlayingFrame(benchmark::State& state) {
    auto runtime = StartMenu("story-video");
    std::error_code error;
    fs::copy_file(kClip, game::storyservices::Video().videopath, fs::copy_options::overwrite_existing, error);
    if (error || !StackManager::Instance->SpawnUIScreen("OurStory_Video", false, true)) {
        state.SkipWithError("no story video to play");
        return;
    }
    for (int i = 0; i < 600 && !(OurStory_Video::Instance && OurStory_Video::Instance->isPlayingVideo); ++i)
        runtime->Frame();
    OurStory_Video* video = OurStory_Video::Instance.get();
    if (!video || !video->isPlayingVideo) {
        state.SkipWithError("the story video did not start");
        return;
    }
    video->thisVideoplayer->isLooping = true;  // the 22 s clip keeps playing however long the benchmark runs
    runtime->RunFor(1.0);
    for (auto _ : state)
        runtime->Frame();
}
BENCHMARK(BM_StoryVideoPlayingFrame)->Unit(benchmark::kMillisecond);

void BM_AboutPageJumpFrame(benchmark::State& state) {
    auto runtime = StartMenu("about-page");
    if (!StackManager::Instance->SpawnUIScreen("ForParents", false, true)) {
        state.SkipWithError("no about page");
        return;
    }
    runtime->RunFor(2.0);
    AboutusNew* page = AboutusNew::Instance.get();
    if (!page) {
        state.SkipWithError("no about page");
        return;
    }
    // Jumps between the first and the last section; every timed frame falls inside a jump's 0.5 s scroll.
    int frame = 0, section = 6;
    for (auto _ : state) {
        if (frame % 66 == 0) {  // past the jump and the gate's 1 s
            state.PauseTiming();
            runtime->RunFor(0.4);
            page->OnCurrentValuechanged(section);
            section = section == 6 ? 1 : 6;
            state.ResumeTiming();
        }
        if (frame % 66 < 28)
            runtime->Frame();
        else {
            state.PauseTiming();
            runtime->Frame();
            state.ResumeTiming();
        }
        ++frame;
    }
}
BENCHMARK(BM_AboutPageJumpFrame)->Unit(benchmark::kMillisecond);

void BM_StoryVideoFileWriteStall(benchmark::State& state) {
    auto runtime = StartMenu("story-file");
    OurStoryDownloadController& videos = game::storyservices::Video();
    std::error_code error;
    const auto size = fs::file_size(kClip, error);
    if (error) {
        state.SkipWithError("no story clip");
        return;
    }
    auto story = std::make_shared<AssetInfo>(videos.bundleName);
    story->Status = MyAssetBundleStatus::Downloaded;
    std::vector<std::uint8_t> bytes(size * 40, 7);  // a video of a few megabytes
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(videos.videopath, error);
        story->byteData = bytes;
        state.ResumeTiming();
        videos.OnBundleFinished(story);
        state.PauseTiming();
        for (int i = 0; i < 2000 && videos.writing(); ++i)
            runtime->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoryVideoFileWriteStall)->Unit(benchmark::kMillisecond);

}  // namespace
