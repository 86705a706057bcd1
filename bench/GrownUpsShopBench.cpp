// The shop and the other-apps banner pages at 1280 × 800 on one core, with the banner bundle come down over wifi:
// one whole frame of the menu's shop while its tabs switch and of a banner page while the banner of the app just
// pressed fades in (goal 4 ms each), and the main thread's extra time for a press whose banner was never drawn
// (its SVG drawn for the first time; goal 2 ms).
#include <benchmark/benchmark.h>

#include "GrownUpsStart.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtService.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ShopPopUp.h"
#include "game/grownups/apps/Setting_KidsApp.h"
#include "game/grownups/apps/SpotAds_Screen.h"

using game::OtherAppsTab;
using game::ScreenPress;

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

void BM_ShopFrameDuringTabSwitch(benchmark::State& state) {
    auto runtime = bench::StartGrownUpsMenu("shop-tabs");
    ScreenPress::Open("ShopInMainScreenPopup");  // what the menu's shop button opens
    runtime->RunFor(2.0);
    ShopPopUp* shop = ShopPopUp::Instance.get();
    if (!shop || ScreenPress::Top() != "ShopInMainScreenPopup") {
        state.SkipWithError("the shop is not on top");
        return;
    }
    std::vector<GameObject*> tabs;
    for (GameObject* tab : {shop->ButtonApps.get(), shop->ButtonYoutube.get(), shop->ButtonShop.get()})
        if (tab && tab->activeInHierarchy())
            tabs.push_back(tab);
    for (GameObject* tab : tabs) {  // every page drawn once, its art cached
        shop->HeaderButtonClick(tab);
        runtime->RunFor(1.0);
    }
    // A tab press every half second: 0.3 s of the tab's bounce, then its page.
    std::size_t next = 0;
    double pressed = -1;
    for (auto _ : state) {
        if (pressed < 0 || Time::timeAsDouble() - pressed >= 0.5) {
            state.PauseTiming();
            shop->HeaderButtonClick(tabs[next++ % tabs.size()]);
            pressed = Time::timeAsDouble();
            state.ResumeTiming();
        }
        runtime->Frame();
    }
}
BENCHMARK(BM_ShopFrameDuringTabSwitch)->Unit(benchmark::kMillisecond);

// The parents' banner page of the settings panel, the banners in.
struct BannerPage {
    std::unique_ptr<Runtime> runtime;
    SpotAds_Screen* page = nullptr;
    OtherAppsTab* tab = nullptr;
    std::vector<GameObject*> apps;
    std::string error;

    explicit BannerPage(const std::string& name) {
        runtime = bench::StartGrownUpsMenu(name);
        Setting_Panel_New* panel = bench::OpenSettingsPanel(*runtime);
        if (!panel || !panel->ButtonParent || !panel->ParentContent) {
            error = "the settings panel is not on top";
            return;
        }
        panel->HeaderButtonClick(panel->ButtonParent.get());
        runtime->RunFor(1.0);
        if (!bench::WaitForBannerBundle(*runtime)) {
            error = "the banner bundle never came";
            return;
        }
        runtime->RunFor(1.0);
        Transform* found = panel->ParentContent->transform().Find("Pages/ParentAppsPage");
        page = found ? found->gameObject().GetComponent<SpotAds_Screen>() : nullptr;
        tab = found ? found->gameObject().GetComponent<OtherAppsTab>() : nullptr;
        GameObject* buttons = page ? page->appButtonPanel.get() : nullptr;
        if (!tab || !buttons || !found->gameObject().activeInHierarchy()) {
            error = "the parents' banner page is not showing";
            return;
        }
        for (int i = 0; i < buttons->transform().childCount(); ++i) {
            GameObject& app = buttons->transform().GetChild(i)->gameObject();
            if (app.name() != "SelectionFrame")
                apps.push_back(&app);
        }
        if (apps.size() < 2)
            error = "too few apps on the page";
    }

    void Press(GameObject* app) {
        InputController::Instance()->EnableInput();
        tab->onGameIconButtonClick(app);
    }
};

void BM_BannerPageFrameMidFade(benchmark::State& state) {
    BannerPage scene("banner-fade");
    if (!scene.error.empty()) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    for (GameObject* app : scene.apps) {  // every banner drawn once, its art cached
        scene.Press(app);
        scene.runtime->RunFor(0.6);
    }
    // Another app each 0.45 s: its banner fades in and grows for 0.3 s, the play button grows for 0.45 s.
    std::size_t next = 0;
    double pressed = -1;
    for (auto _ : state) {
        if (pressed < 0 || Time::timeAsDouble() - pressed >= 0.45) {
            state.PauseTiming();
            scene.Press(scene.apps[next++ % scene.apps.size()]);
            pressed = Time::timeAsDouble();
            state.ResumeTiming();
        }
        scene.runtime->Frame();
    }
}
BENCHMARK(BM_BannerPageFrameMidFade)->Unit(benchmark::kMillisecond);

// Manual time: a press and its frame with the banner never shown before, less the same with the banner shown
// before (the median of a few). Each time every app on the page has been shown once, the art cache is emptied and
// the banners are set again as when the bundle arrives, and the page settles.
void BM_BannerFirstShowStall(benchmark::State& state) {
    BannerPage scene("banner-stall");
    if (!scene.error.empty()) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    auto pressAndFrame = [&](GameObject* app) {
        const auto start = Clock::now();
        scene.Press(app);
        scene.runtime->Frame();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> drawn;
    for (int round = 0; round < 3; ++round)
        for (GameObject* app : scene.apps) {
            const double seconds = pressAndFrame(app);
            if (round > 0)
                drawn.push_back(seconds);
            scene.runtime->RunFor(0.6);
        }
    std::nth_element(drawn.begin(), drawn.begin() + drawn.size() / 2, drawn.end());
    const double baseline = drawn[drawn.size() / 2];
    ArtService& art = scene.runtime->Service<ArtService>();
    std::vector<GameObject*> shown;  // the apps whose banner is drawn since the cache was emptied
    for (auto _ : state) {
        auto fresh = std::find_if(scene.apps.begin(), scene.apps.end(), [&](GameObject* app) {
            return std::find(shown.begin(), shown.end(), app) == shown.end();
        });
        if (fresh == scene.apps.end()) {
            state.PauseTiming();
            art.ClearCache();
            scene.page->SetBannerImages();
            scene.runtime->RunFor(0.6);                         // the page and the banner shown drawn again
            for (int i = 0; i < 600 && art.prefetching(); ++i)  // and whatever the page draws ahead
                scene.runtime->Frame();
            shown = {scene.page->CurrentActiveGame.get()};
            fresh = std::find_if(scene.apps.begin(), scene.apps.end(),
                                 [&](GameObject* app) { return app != shown.front(); });
            state.ResumeTiming();
        }
        shown.push_back(*fresh);
        const double seconds = pressAndFrame(*fresh);
        state.SetIterationTime(std::max(0.0, seconds - baseline));
        state.PauseTiming();
        scene.runtime->RunFor(0.6);
        state.ResumeTiming();
    }
    state.counters["drawn_press_frame_ms"] = baseline * 1000;
}
BENCHMARK(BM_BannerFirstShowStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

}  // namespace
