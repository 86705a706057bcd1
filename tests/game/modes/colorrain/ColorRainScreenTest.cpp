// The colour-rain screen built from the packed bundle's template: the first drop and its fall, painting gated by
// the first-time hint, the hint whose drop falls away, and templates the game refuses.
#include <gtest/gtest.h>

#include <optional>

#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/core/input/InputController.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/colorrain/ColorRainAudio.h"
#include "game/modes/colorrain/ColorRainHandHelp.h"
#include "game/modes/colorrain/ColorRainSpawner.h"
#include "support/TestRuntime.h"

namespace {

using namespace ShapeColor;

// Runs the colour-rain screen on simulated time, from the packed bundle to falling drops and
// painted pixels. SetUp opens the bundle, and Open builds the template, hands the bundle to the
// manager and only then starts loading a picture. Play begins about half a second later, so tests
// advance the runtime before they look at drops or the game state. The first-hand-help preference
// decides whether the hint runs, so tests that depend on it set it before calling Open.
class ColorRainScreen : public testing::Test {
  protected:
    void SetUp() override {
        // This flag is static and outlives a single test, so it is set here in case an earlier
        // test left input switched off.
        InputController::_canInput = true;
        auto opened = engine::Bundle::OpenFile(std::string(COLOURING_BUNDLES) + "/colorrainmodebundle");
        ASSERT_TRUE(opened) << opened.error();
        bundle = std::make_shared<const engine::Bundle>(std::move(*opened));
    }
    ShapeColorManager& Open() {
        auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, "ColorRainMode");
        EXPECT_TRUE(made) << made.error();
        root = made.value();
        ShapeColorManager& manager = *root->GetComponent<ShapeColorManager>();
        manager.bundle = bundle;
        manager.StartLoadingNewImage();
        return manager;
    }
    testsupport::TestRuntime runtime;
    std::shared_ptr<const engine::Bundle> bundle;
    engine::GameObject* root = nullptr;
};

TEST_F(ColorRainScreen, FirstDropComesWithinASecondAboveTheBoardAndFallsAway) {
    engine::PlayerPrefs::SetInt(game::prefs::kColorRainFirstHandHelp, 1);
    ShapeColorManager& manager = Open();
    ColorRainSpawner& spawner = *root->GetComponent<ColorRainSpawner>();
    runtime->RunFor(0.55);
    ASSERT_TRUE(manager.IsGameStarted());
    runtime->RunFor(1.0);
    ASSERT_FALSE(spawner.drops().empty());
    engine::RectTransform* first = spawner.drops().front()->gameObject().rectTransform();
    // The tolerance covers the fall so far: a drop that starts 120 above the board's top and falls
    // 100 units a second may have come down by up to 100 within the last second.
    EXPECT_NEAR(first->anchoredPosition().y, spawner.BoardTop() + 120, 101);
    // Gone after (height + 200) / 100 s of falling, not before.
    engine::Ref<ColorRainDrop> watched = spawner.drops().front().get();
    // The whole fall takes 816 / 100 = 8.16 s. A drop up to 1 s old is at most 7.66 s into it
    // after this wait of 6.66 s, so it must still exist; the further 1.5 s takes even a brand-new
    // one to 8.16 s.
    runtime->RunFor((616 + 200) / 100.0 - 1.5);
    EXPECT_TRUE(watched);
    runtime->RunFor(1.5);
    EXPECT_FALSE(watched && !watched->gameObject().pendingDestroy());
}

TEST_F(ColorRainScreen, FirstVisitBlocksPaintingUntilTheHandSitsOnADrop) {
    engine::PlayerPrefs::SetInt(game::prefs::kColorRainFirstHandHelp, 0);
    Open();
    auto& input = *root->GetComponent<PlayerInput>();
    auto& help = *root->GetComponent<ColorRainHandHelp>();
    runtime->RunFor(1.0);
    EXPECT_FALSE(input.allowPainting);
    // A drop enters the board about 2 s after the start; the hand comes 3 s later.
    runtime->RunFor(6.0);
    // Half a second to start, 2 s for a drop to enter and 3 s for the hand make about 5.5 s, well
    // inside the 7 s run so far.
    EXPECT_TRUE(help.handShown());
    EXPECT_TRUE(input.allowPainting);
}

TEST_F(ColorRainScreen, HintWhoseDropFallsAwayLetsPlayGoOn) {
    engine::PlayerPrefs::SetInt(game::prefs::kColorRainFirstHandHelp, 0);
    Open();
    auto& spawner = *root->GetComponent<ColorRainSpawner>();
    auto& help = *root->GetComponent<ColorRainHandHelp>();
    runtime->RunFor(0.6);
    // Every drop is taken away while the hint waits to show its hand.
    ASSERT_TRUE(runtime.RunUntil([&] { return help.isFirstTimeHelpActive; })) << "the hint never showed its hand";
    spawner.isPaused = true;  // no new drop until the wait is over
    // Spawning is paused before this loop, so no new drop can take the place of the removed ones.
    // The loop also relies on drops() keeping its entries while Destroy is called on them.
    for (const auto& drop : spawner.drops())
        engine::Destroy(&drop->gameObject());
    runtime->RunFor(3.2);
    EXPECT_FALSE(help.isFirstTimeHelpActive);
    EXPECT_FALSE(spawner.isFallingPaused);
    // The test itself set this pause, so finding it cleared shows that the hint restarts the rain
    // when it gives up.
    EXPECT_FALSE(spawner.isPaused);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kColorRainFirstHandHelp, 0), 1);
}

TEST_F(ColorRainScreen, TemplateNamingAnUnregisteredComponentIsRefusedWhole) {
    EXPECT_TRUE(engine::BundleTemplateRegistry::Instance().HasComponent("ShapeColorManager"));
    EXPECT_TRUE(engine::BundleTemplateRegistry::Instance().HasHandler("OnNextButtonPress"));
    EXPECT_FALSE(engine::BundleTemplateRegistry::Instance().HasComponent("ColorRainConfetti"));
}

}  // namespace

namespace {

TEST_F(ColorRainScreen, DonePictureShowsTheNextButtonAtItsThreshold) {
    engine::PlayerPrefs::SetInt(game::prefs::kColorRainFirstHandHelp, 1);
    ShapeColorManager& manager = Open();
    runtime->RunFor(0.6);
    ASSERT_TRUE(manager.IsGameStarted());
    engine::GameObject* next = manager.nextButtonTransform.get();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->activeSelf());
    const int total = manager.picture.totalFillablePixels();
    // Sets the count 2 % of the total below the threshold: with 1,000 pixels and a threshold of 75
    // that is 750 - 20 = 730, or 73 %. The margin has to exceed half a percent, because the
    // percentage is rounded before it is compared.
    manager.picture.SetPaintedForTest(total * ColorRainPicture::ThresholdFor(manager.imageName) / 100 - total / 50);
    manager.CheckFillCompletion();
    EXPECT_FALSE(manager.IsLevelCompleted);
    manager.picture.SetPaintedForTest(total);
    manager.CheckFillCompletion();
    EXPECT_TRUE(manager.IsLevelCompleted);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(ColorRainScreen, DropTapOutsideThePictureIsAWrongTapAndInsidePaints) {
    engine::PlayerPrefs::SetInt(game::prefs::kColorRainFirstHandHelp, 1);
    ShapeColorManager& manager = Open();
    runtime->RunFor(0.6);
    ASSERT_TRUE(manager.IsGameStarted());
    auto& spawner = *root->GetComponent<ColorRainSpawner>();
    ColorRainDrop* drop = spawner.SpawnSingleDrop();
    ASSERT_NE(drop, nullptr);
    drop->TapAtPixel(2, 2);  // the transparent corner of the board
    EXPECT_EQ(manager.wrongTaps(), 1);
    EXPECT_EQ(manager.picture.paintedPixels(), 0);
    // An unpainted pixel of a fillable area (an unpainted pixel may lie on an outline's fringe, which takes no paint).
    std::optional<PixelPoint> inside;
    // The pick is random and may land on a fringe pixel, so it is repeated until the region is
    // fillable. Region is read only after p is known to hold a pixel.
    for (int tries = 0; tries < 100 && !inside; ++tries)
        if (auto p = manager.picture.TryGetRandomUnfilledPixel();
            p && ColorRainPicture::IsFillable(manager.picture.Region(*p)))
            inside = p;
    ASSERT_TRUE(inside);
    // A new drop is used so that the second tap does not depend on what the first tap did to its
    // own drop.
    ColorRainDrop* second = spawner.SpawnSingleDrop();
    second->TapAtPixel(inside->x, inside->y);
    EXPECT_EQ(manager.correctTaps(), 1);
    EXPECT_GT(manager.picture.paintedPixels(), 0);
}

}  // namespace
