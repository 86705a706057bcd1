// The settings panel behind the grown-ups gate at 1280 × 800 on one core, one whole frame each (behaviours,
// tweens, layout, drawing), goal 4 ms: the panel while a header press animates and its tab's header pops in,
// the Home tab while the panel slides in, and the Home tab while its carousel and quick-facts strip slide.
#include <benchmark/benchmark.h>

#include "GrownUpsStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/animation/WindowTransition.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/settings/HomeCarousel.h"
#include "game/grownups/settings/QuickFactsScrollManager.h"
#include "game/grownups/settings/Setting_Home.h"

using game::HomeCarousel;

using namespace engine;

namespace {

void BM_SettingsPanelHeaderAnimation(benchmark::State& state) {
    auto runtime = bench::StartGrownUpsMenu("panel-headers");
    Setting_Panel_New* panel = bench::OpenSettingsPanel(*runtime);
    if (!panel || !panel->ButtonHome || !panel->ButtonSetting) {
        state.SkipWithError("the settings panel is not on top");
        return;
    }
    GameObject* headers[] = {panel->ButtonSetting.get(), panel->ButtonHome.get()};
    for (GameObject* header : headers) {  // both tabs drawn once, their art cached
        panel->HeaderButtonClick(header);
        runtime->RunFor(1.5);
    }
    // A press each second: 0.3 s of the button's bounce, then the new tab's header pops for 0.5 s.
    int next = 0;
    double pressed = -1;
    for (auto _ : state) {
        if (pressed < 0 || Time::timeAsDouble() - pressed >= 1.0) {
            state.PauseTiming();
            panel->HeaderButtonClick(headers[next++ % 2]);
            pressed = Time::timeAsDouble();
            state.ResumeTiming();
        }
        runtime->Frame();
    }
}
BENCHMARK(BM_SettingsPanelHeaderAnimation)->Unit(benchmark::kMillisecond);

void BM_SettingsHomeMidSlide(benchmark::State& state) {
    auto runtime = bench::StartGrownUpsMenu("panel-home-slide");
    Setting_Panel_New* panel = bench::OpenSettingsPanel(*runtime);
    auto* transition = panel ? panel->gameObject().GetComponent<WindowTransition>() : nullptr;
    if (!transition || panel->currentActiveScreen != Setting_Panel_New::ScreenList::Home) {
        state.SkipWithError("the settings panel is not on its Home tab");
        return;
    }
    // The panel's own opening slide (0.4 s from above) started again once it has landed.
    double started = -1;
    for (auto _ : state) {
        if (started < 0 || Time::timeAsDouble() - started >= 0.4) {
            state.PauseTiming();
            transition->OnSpawn();
            started = Time::timeAsDouble();
            state.ResumeTiming();
        }
        runtime->Frame();
    }
}
BENCHMARK(BM_SettingsHomeMidSlide)->Unit(benchmark::kMillisecond);

void BM_SettingsHomeCarouselSlide(benchmark::State& state) {
    auto runtime = bench::StartGrownUpsMenu("panel-home-carousel");
    Setting_Panel_New* panel = bench::OpenSettingsPanel(*runtime);
    Setting_Home* home = Setting_Home::Instance.get();
    HomeCarousel* carousel = home ? home->carousel.get() : nullptr;
    auto* facts = home ? home->gameObject().GetComponentInChildren<QuickFactsScrollManager>() : nullptr;
    if (!panel || !carousel || !facts) {
        state.SkipWithError("the settings panel's Home tab is not there");
        return;
    }
    runtime->RunFor(1.0);
    // A swipe each 0.35 s, there and back, so that a page slide always runs; the facts strip steps with it.
    int direction = 1;
    double swiped = -1;
    for (auto _ : state) {
        if (swiped < 0 || Time::timeAsDouble() - swiped >= 0.35) {
            state.PauseTiming();
            carousel->Swipe(direction);
            facts->OnSwipe(direction);
            direction = -direction;
            swiped = Time::timeAsDouble();
            state.ResumeTiming();
        }
        runtime->Frame();
    }
}
BENCHMARK(BM_SettingsHomeCarouselSlide)->Unit(benchmark::kMillisecond);

}  // namespace
