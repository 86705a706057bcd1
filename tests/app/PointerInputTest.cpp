// A tap in a headless run and a mouse click in the window both reach the language chooser of the first launch and
// choose a language: pointer input goes through the UI canvas's raycaster to the control under it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/ControlFinder.h"
#include "app/GameWindow.h"
#include "app/HeadlessTarget.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameCompositor.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "support/MainSceneRun.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;

// The first launch on an English device, run until the language chooser is on top and takes input.
class FirstLaunchChooser : public testing::Test {
  protected:
    FirstLaunchChooser() : run(engine::RuntimeOptions{}, /*firstLaunch=*/true) {
        run.runtime->Service<engine::FrameCompositor>().SetScreenSize(kWidth, kHeight);
    }
    void SetUp() override {
        ASSERT_TRUE(run.RunUntil([this] { return ChooserReady(); })) << "top: " << run.stack().GetPeekScreenName();
    }
    bool ChooserReady() {
        return run.stack().GetPeekScreenName() == "SelectLanguagePopup" && InputController::canInput() &&
               engine::GameObject::Find("ES");
    }
    SelectLanguagePopup& chooser() { return *run.stack().PeekScreen()->GetComponent<SelectLanguagePopup>(); }
    // The Spanish item's centre in window pixels (origin top left).
    std::pair<float, float> Spanish() {
        auto item = app::FindControl(*run.stack().PeekScreen(), "ES");
        EXPECT_TRUE(item) << item.error();
        engine::Vector2 centre = app::ScreenCentre(*item.value());
        return {centre.x, kHeight - centre.y};
    }

    testsupport::MainSceneRun run;
};

TEST_F(FirstLaunchChooser, AHeadlessTapChoosesALanguage) {
    ASSERT_FALSE(chooser().isOtherSelected);
    app::HeadlessTarget target(*run.runtime, {});
    auto [x, y] = Spanish();
    ASSERT_TRUE(target.PointerDown(0, x, y));
    run.Frames(1);
    ASSERT_TRUE(target.PointerUp(0, x, y));
    run.Frames(30);
    EXPECT_TRUE(chooser().isOtherSelected);
    EXPECT_EQ(chooser().otherSelectedCode, "ES");
}

TEST_F(FirstLaunchChooser, AMouseClickInTheWindowChoosesALanguage) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = app::GameWindow::Open(kWidth, kHeight);
    if (!window)
        GTEST_SKIP() << "no window: " << window.error();
    auto [x, y] = Spanish();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(x);
        event.button.y = static_cast<int>(y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        ASSERT_TRUE((*window)->PumpEvents(*run.runtime));
        run.Frames(1);
    }
    run.Frames(30);
    EXPECT_TRUE(chooser().isOtherSelected);
    EXPECT_EQ(chooser().otherSelectedCode, "ES");
}

}  // namespace
