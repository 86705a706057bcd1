// Waiting in the benchmarks' set-up, and the main-thread stall of loading one card's thumbnail: the longest single
// main-thread step (the call that starts the load, then each frame) until the card shows its picture.
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/core/controller/GameUIController.h"
#include "game/menu/MainScreen.h"

namespace bench {

// Runs frames until `ready`, for at most `seconds` of game time; false when it never became true.
template <class Ready>
bool RunUntil(engine::Runtime& runtime, Ready ready, double seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !ready(); ++i)
        runtime.Frame();
    return ready();
}

// The median of some frames, in milliseconds: what a frame costs without a load.
inline double FrameMilliseconds(engine::Runtime& runtime, int frames = 31) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        runtime.Frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[frames / 2];
}

// A shelf for the measured cards, alone on the UI canvas: `screen` and the main menu hidden, so that a frame holds
// little but the card. It settles for half a second and gives the idle frame as the counter "idle_frame_ms".
inline engine::GameObject& CardShelf(benchmark::State& state, engine::Runtime& runtime, engine::GameObject& screen) {
    engine::GameObject& shelf =
        engine::GameObject::CreateUI("BenchCards", &GameUIController::Instance->UICanvas->transform());
    screen.SetActive(false);
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->gameObject().SetActive(false);
    runtime.RunFor(0.5);
    state.counters["idle_frame_ms"] = FrameMilliseconds(runtime);
    return shelf;
}

// The frame that draws a card's shown picture anew, in milliseconds (median of `times`): the picture swapped for a
// copy of itself, so that the frame redraws the card as the frame that first shows it does, without any load. What
// that share of a load's longest step is the drawing's, not the load's. Negative when the image shows no picture.
inline double RedrawMilliseconds(engine::Runtime& runtime, engine::RawImage& image, int times = 9) {
    auto shown = std::dynamic_pointer_cast<engine::Texture2D>(image.texture());
    if (!shown)
        return -1;
    std::vector<double> frames;
    for (int i = 0; i < times; ++i) {
        auto copy = engine::Texture2D::Create(shown->width(), shown->height());
        if (!copy->SetPixels32(shown->pixelData()).ok())
            return -1;
        copy->Apply();
        image.SetTexture(copy);
        const auto t0 = std::chrono::steady_clock::now();
        runtime.Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        runtime.RunFrames(2);
    }
    std::nth_element(frames.begin(), frames.begin() + times / 2, frames.end());
    return frames[times / 2];
}

// Runs `start`, then frames until `done`; the longest of those steps in seconds, or a negative figure when the card
// had not loaded after `limitSeconds` of wall-clock time (the load runs on worker threads).
template <class Start, class Done>
double LongestLoadStep(engine::Runtime& runtime, Start start, Done done, double limitSeconds = 20) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto t0 = Clock::now();
    start();
    double longest = std::chrono::duration<double>(Clock::now() - t0).count();
    while (!done()) {
        if (std::chrono::duration<double>(Clock::now() - began).count() > limitSeconds)
            return -1;
        t0 = Clock::now();
        runtime.Frame();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return longest;
}

}  // namespace bench
