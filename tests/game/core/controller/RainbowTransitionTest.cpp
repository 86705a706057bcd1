// The rainbow transition into and out of colouring, the exit toast, and the colour-rain start, on the main scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundlePacker.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "support/MainSceneRun.h"

namespace {

using testsupport::MainSceneRun;

// The main scene with the states the overlay's animator enters recorded.
class Rainbow : public testing::Test {
  protected:
    // The main scene is a member and therefore already built here, so the overlay can be found.
    // Recording begins before a test starts a transition, and no state entered by one is missed.
    void SetUp() override {
        engine::Animator* animator = overlay().GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        entered_ = engine::Subscription(animator->stateEntered, [this](const std::string& s) { states.push_back(s); });
    }
    GameUIController& central() { return *GameUIController::Instance; }
    engine::GameObject& overlay() { return *central().Rainbow_Animation; }
    // Searches the whole record, so a test that runs several transitions must clear it between
    // them.
    bool wentOut() const { return std::find(states.begin(), states.end(), "Out") != states.end(); }
    bool open() const { return InputController::canInput(); }
    // A painting canvas as the tool panel makes it, with or without its region map.
    CanvasController& Canvas(bool withRegions) {
        // The region map is what the transition into a painting mode waits for; without it the
        // overlay stays up.
        auto& canvas = engine::GameObject::Create("PaintingCanvas").AddComponent<CanvasController>();
        if (withRegions)
            canvas.RegionTexture = engine::Texture2D::Create(4, 4);
        central().PinseloCanvas = &canvas;
        return canvas;
    }
    // Only starts the transition; the test has to let game time pass to see its effect.
    void Enter(const std::string& mode) {
        central().CurrentModeType = mode;
        central().StartCoroutine(central().RainBowAnimation(true));
    }

    MainSceneRun run;
    std::vector<std::string> states;

  private:
    // Declared last and so destroyed first, while the vector its handler writes to still exists.
    engine::Subscription entered_;
};

TEST_F(Rainbow, OverlayScaleFollowsTheAspect) {
    struct Case {
        float width, height, scale;
    };
    // Wide and narrow screens both enlarge the overlay. Aspects 2.0 and 1.8 keep 1.23, a little
    // beyond them (2.05 and 1.68) gives 1.5, further out (2.5 and 1.4) gives 1.7, and a square
    // screen gets 2.04.
    const Case cases[] = {{2000, 1000, 1.23f}, {2050, 1000, 1.5f}, {2500, 1000, 1.7f}, {1000, 1000, 2.04f},
                          {1800, 1000, 1.23f}, {1680, 1000, 1.5f}, {1400, 1000, 1.7f}};
    for (const Case& c : cases) {
        // Puts the starting scale back so that no case sees the result of the one before.
        overlay().transform().SetLocalScale({1.23f, 1.23f, 1});
        central().ResolutionChange({c.width, c.height});
        EXPECT_NEAR(overlay().transform().localScale().x, c.scale, 1e-5) << c.width / c.height;
        EXPECT_NEAR(overlay().transform().localScale().y, c.scale, 1e-5) << c.width / c.height;
    }
    ResolutionDetector::OnResolutionChangedEvent.Invoke({2500, 1000});
    EXPECT_NEAR(overlay().transform().localScale().x, 1.7f, 1e-5) << "the resolution event reaches the overlay";
}

TEST_F(Rainbow, BackToTheMenuKeepsInputClosedForTwoPointSevenSecondsAndHidesWithoutOut) {
    central().StartCoroutine(central().RainBowAnimation(false));
    run.Frames(1);
    EXPECT_TRUE(overlay().activeSelf());
    // Together with the 0.1 s below this brackets the 2.7 s: still closed at about 2.65, open by
    // about 2.75.
    run.runtime->RunFor(2.65);
    EXPECT_FALSE(open());
    EXPECT_TRUE(overlay().activeSelf());
    run.runtime->RunFor(0.1);
    EXPECT_TRUE(open());
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_FALSE(wentOut());
}

TEST_F(Rainbow, IntoAModeTheOverlayWaitsForTheRegionMapThenGoesOut) {
    engine::GameObject::Create("ToolPanel").AddComponent<CommonMode>();
    // With both help preferences set, no help holds the input back, so it can open as soon as the
    // overlay goes out.
    engine::PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    engine::PlayerPrefs::SetInt(game::prefs::kIsModeHelpFinish, 1);
    CanvasController& canvas = Canvas(false);
    Enter("TapToFill");
    // Far longer than the roughly 1.1 s a mode without a canvas needs, so the missing map is what
    // holds the overlay.
    run.runtime->RunFor(3);
    EXPECT_FALSE(wentOut()) << "no region map yet";
    EXPECT_FALSE(open());
    canvas.RegionTexture = engine::Texture2D::Create(4, 4);
    run.Frames(2);
    EXPECT_TRUE(wentOut());
    EXPECT_TRUE(open()) << "every help has been seen";
    // The overlay is still active while Out plays and is switched off only when that has ended.
    run.runtime->RunFor(1);
    EXPECT_FALSE(overlay().activeSelf()) << "the end of Out switches the overlay off";
    EXPECT_TRUE(GameUIController::ColorPagesLoadingCompleted);
}

TEST_F(Rainbow, FirstVisitOfTapToFillLeavesInputToTheModesHelp) {
    engine::GameObject::Create("ToolPanel").AddComponent<CommonMode>();
    // The map is there from the start and no help preference is set, so the overlay leaves
    // promptly but the input stays closed.
    Canvas(true);
    Enter("TapToFill");
    run.runtime->RunFor(1.2);
    EXPECT_TRUE(wentOut());
    // Still closed after the rainbow; the panel's help (a few seconds in) decides, and opens it when it has no hand.
    run.runtime->RunFor(1.5);
    EXPECT_FALSE(open());
}

TEST_F(Rainbow, PixelArtAndColourRainDoNotWaitForACanvas) {
    for (const char* mode : {"PixelColor", "ColorRain"}) {
        // Drops the "Out" of the previous round, which would satisfy the check below too early.
        states.clear();
        // The previous round left the input open; closing it makes the later check prove that this
        // round opened it.
        InputController::Instance()->DisableInput();
        Enter(mode);
        // Out must come between about 1.05 and 1.15 s after the start.
        run.runtime->RunFor(1.05);
        EXPECT_FALSE(wentOut()) << mode;
        run.runtime->RunFor(0.1);
        EXPECT_TRUE(wentOut()) << mode;
        EXPECT_TRUE(open()) << mode << ": no tool panel";
        // Lets Out finish before the next round uses the same overlay.
        run.runtime->RunFor(1);
    }
}

TEST_F(Rainbow, AFailingPictureGivesControlBack) {
    // Puts the gameplay screen over the menu, so there is a screen to leave when the picture
    // fails.
    run.stack().SpawnUIScreen("GamePlay", false, true);
    ASSERT_EQ(run.stack().GetPeekScreenName(), "GamePlay");
    CanvasController& canvas = Canvas(false);
    Enter("TapToFill");
    run.runtime->RunFor(2);
    EXPECT_FALSE(open());
    // Created before the failure is set, so that the message logged for it is captured.
    engine::LogCapture log;
    // The region map never arrives in this test; the failed result alone has to end the wait.
    canvas.OutlineResult = PinseloPro::Vectrine::ImportResult::Failed;
    canvas.OutlineFailure = "bad path data";
    run.runtime->RunFor(1.5);
    EXPECT_TRUE(wentOut());
    EXPECT_TRUE(open());
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen") << "back where the child came from";
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
    EXPECT_FALSE(run.screen("GamePlay").activeSelf());
    EXPECT_TRUE(log.Contains("bad path data"));
}

TEST_F(Rainbow, APictureThatNeverArrivesTimesOut) {
    run.stack().SpawnUIScreen("GamePlay", false, true);
    // Shortened for the test. The timeout comes on top of the transition's opening second, so
    // nothing has happened at 3.9 s and the way back is complete by 4.4 s.
    central().PictureLoadTimeout = 3;
    Enter("ColorsByNumbers");
    run.runtime->RunFor(3.9);
    EXPECT_FALSE(wentOut());
    EXPECT_FALSE(open());
    run.runtime->RunFor(0.5);
    EXPECT_TRUE(wentOut());
    EXPECT_TRUE(open());
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

TEST_F(Rainbow, ExitToastAsksForASecondBackWithinTwoSeconds) {
    GameUIController& c = central();
    c.isPixelMode = true;
    // False means that the screen stays: the first press only shows the toast.
    EXPECT_FALSE(c.OnBackButton());
    EXPECT_TRUE(c.ExitToast->activeSelf());
    run.runtime->RunFor(1.5);
    EXPECT_TRUE(c.OnBackButton()) << "the second press within 2 s leaves";

    // Hiding the toast also forgets the earlier press, so the next one counts as a first press
    // again.
    c.HideExitToast();
    EXPECT_FALSE(c.OnBackButton());
    run.runtime->RunFor(2.1);
    EXPECT_FALSE(c.ExitToast->activeSelf());
    EXPECT_FALSE(c.OnBackButton()) << "after 2 s the toast shows again";
    EXPECT_TRUE(c.ExitToast->activeSelf());
}

// A colour-rain bundle made in the test folder; with `withScreen` it carries the screen template.
std::shared_ptr<const engine::Bundle> ColourRainBundle(bool withScreen) {
    // Each variant gets its own parent folder, so the template of one cannot end up in the other's
    // bundle.
    auto folder = testsupport::FreshFolder(withScreen ? "-with" : "-without") / "colorrainmodebundle";
    EXPECT_TRUE(engine::WriteFileAtomic(folder / "readme.txt", "colour rain"));
    if (withScreen) {
        // The screen is later found on the stack as "ColorRainMode", the name of this file,
        // although the object inside is called "Rain".
        EXPECT_TRUE(engine::WriteFileAtomic(folder / "ColorRainMode.template",
                                            "<template><object name=\"Rain\" ui=\"true\"/></template>"));
    }
    auto packed = engine::BundlePacker::Pack(folder);
    EXPECT_TRUE(packed) << packed.error();
    auto bundle = engine::Bundle::Open(packed.value().bytes);
    EXPECT_TRUE(bundle) << bundle.error();
    return std::make_shared<engine::Bundle>(std::move(bundle.value()));
}

TEST_F(Rainbow, ColourRainStartOpensGameplayAndPushesTheScreenFromTheBundle) {
    // The bundle without a template goes first: gameplay must still open, with nothing pushed over
    // it.
    for (bool withScreen : {false, true}) {
        engine::GameObject::Create("AssetBundleManager").AddComponent<AssetBundleManager>();
        auto info = std::make_shared<AssetInfo>(AssetBundleManager::ColorRainModeBundle);
        info->myAsset = ColourRainBundle(withScreen);
        // Registers the bundle as already downloaded, where the start of the mode looks it up.
        AssetBundleManager::dictDownloadedBundles[AssetBundleManager::ColorRainModeBundle] = info;
        central().StartCoroutine(central().StartColorRainMode());
        // The menu is still on top after 0.75 s, and the new screens must be there by 1.05 s.
        run.runtime->RunFor(0.75);
        EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
        run.runtime->RunFor(0.3);
        EXPECT_EQ(run.stack().GetPeekScreenName(), withScreen ? "ColorRainMode" : "GamePlay");
        // Menu and gameplay make two; the colour-rain screen is the third.
        EXPECT_EQ(run.StackNames().size(), withScreen ? 3u : 2u);
        // The dictionary is static and would carry the bundle over into later tests.
        AssetBundleManager::dictDownloadedBundles.clear();
        // Takes the screens off again so that the second round also starts from the menu alone.
        while (run.stack().GetPeekScreenName() != "MainScreen")
            run.stack().PopScreeen();
    }
}

TEST_F(Rainbow, ColourPageClosingBringsTheMenuBack) {
    run.stack().SpawnUIScreen("GamePlay", false, true);
    // Switched on by hand, so that finding it off at the end shows the close did it.
    central().gameplayCloseTransform_UI->SetActive(true);
    central().StartCoroutine(central().CloseColorPageMode());
    // The swap of screens falls between 0.45 and 0.55 s, when the overlay is already up.
    run.runtime->RunFor(0.45);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_EQ(run.stack().GetPeekScreenName(), "GamePlay");
    run.runtime->RunFor(0.1);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_TRUE(run.screen("MainScreen").activeSelf());
    EXPECT_FALSE(run.screen("GamePlay").activeSelf());
    EXPECT_FALSE(central().gameplayCloseTransform_UI->activeSelf());
    EXPECT_TRUE(wentOut());
}

}  // namespace
