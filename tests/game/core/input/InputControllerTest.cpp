/*
 * Tests the global input gate: how it closes, when it reopens by itself, and which back-key
 * presses it lets through. Timed cases close the gate and then count frames of 1/60 s until it is
 * open again, so the expected values are delays times 60. Creating the controller closes the gate,
 * so tests that need it open call EnableInput first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "support/TestRuntime.h"

namespace {

// Frames (of 1/60 s) after the first call at which the gate is found open again.
int FramesUntilOpen(testsupport::TestRuntime& runtime, int limit = 200) {
    // The frame runs before the check, so the result is at least 1. A result of -1 means still
    // closed after the limit, by default 200 frames or about 3.3 s.
    for (int frame = 1; frame <= limit; ++frame) {
        runtime->Frame();
        if (InputController::canInput())
            return frame;
    }
    return -1;
}

TEST(InputController, CreationClosesTheGateWhichIsOpenBefore) {
    testsupport::TestRuntime runtime;
    // The flag is static and may hold a value from an earlier test, so it is set before the first
    // Instance call, which creates the controller and closes the gate.
    InputController::_canInput = true;
    EXPECT_TRUE(InputController::canInput());
    InputController* gate = InputController::Instance();
    EXPECT_FALSE(InputController::canInput());
    EXPECT_EQ(gate->gameObject().name(), "InputController");
    EXPECT_EQ(InputController::Instance(), gate);
}

TEST(InputController, TimedReopenFollowsTheLastCall) {
    struct Case {
        const char* name;
        void (*act)(testsupport::TestRuntime&, InputController&);
        int openAfterFrames;  // -1: stays closed
    };
    const Case cases[] = {
        {"one second", [](auto&, InputController& g) { g.DisableInputForDelay(1); }, 60},
        {"a shorter later call replaces the earlier one",
         [](testsupport::TestRuntime& r, InputController& g) {
             // The first call alone would reopen after 60 frames, which is 48 after the 12 spent
             // here; the expected 30 shows that the second call's half second counts instead.
             g.DisableInputForDelay(1);
             r->RunFrames(12);
             g.DisableInputForDelay(0.5f);
         },
         30},  // 42 frames (0.7 s) after the first call; 12 are spent inside the case
        {"keyboard variant", [](auto&, InputController& g) { g.DisableInputForDelayKeyBoard(0.25f); }, 15},
        {"indefinite close cancels a pending reopen",
         [](auto&, InputController& g) {
             g.DisableInputForDelay(0.5f);
             g.DisableInput();
         },
         -1},
    };
    for (const Case& c : cases) {
        testsupport::TestRuntime runtime;
        InputController& gate = *InputController::Instance();
        // Opens the gate that creation closed, so the closed state checked after the action is the
        // action's own doing.
        gate.EnableInput();
        c.act(runtime, gate);
        EXPECT_FALSE(InputController::canInput()) << c.name;
        EXPECT_EQ(FramesUntilOpen(runtime), c.openAfterFrames) << c.name;
    }
}

TEST(InputController, ReopenUsesRealTimeAndZeroOpensAtOnce) {
    testsupport::TestRuntime runtime;
    InputController& gate = *InputController::Instance();
    // The gate is still closed from creation, so finding it open without running a frame shows
    // that a zero delay does not wait.
    gate.DisableInputForDelay(0);
    EXPECT_TRUE(InputController::canInput());

    runtime->clock().timeScale = 0;  // a stopped game clock does not hold the gate shut
    gate.DisableInputForDelay(0.5f);
    EXPECT_EQ(FramesUntilOpen(runtime), 30);

    gate.DisableInputForDelay(0.5f);
    runtime->RunFrames(5);
    gate.EnableInput();
    EXPECT_TRUE(InputController::canInput());
    gate.DisableInput();
    // After 5 of its 30 frames the reopen had 25 left, so 40 more would reveal it if EnableInput
    // had not cancelled it.
    runtime->RunFrames(40);
    EXPECT_FALSE(InputController::canInput()) << "the cancelled reopen never fires";
}

TEST(InputController, BackKeyRaisesTheBackEventOnlyWhenItMay) {
    testsupport::TestRuntime runtime;
    InputController& gate = *InputController::Instance();
    std::vector<bool> raised;
    engine::Subscription listener(InputController::OnBackButtonPressedEvent, [&](bool b) { raised.push_back(b); });

    gate.EnableInput();
    gate.OnDeviceBackKey();
    EXPECT_EQ(raised, std::vector<bool>{false});

    gate.DisableInput();
    gate.OnDeviceBackKey();
    // The gate is opened again so that only the help flag can stop the second key press.
    gate.EnableInput();
    gate.IsIntialHelpEnable = true;
    gate.OnDeviceBackKey();
    EXPECT_EQ(raised.size(), 1u) << "closed gate and first-launch help drop the key";
}

TEST(InputController, BackKeyOnTheFirstLaunchChooserMeansContinue) {
    testsupport::TestRuntime runtime;
    InputController& gate = *InputController::Instance();
    auto& stack = engine::GameObject::Create("StackManager").AddComponent<StackManager>();
    auto& bundles = engine::GameObject::Create("AssetBundleManager").AddComponent<AssetBundleManager>();
    // Each chooser starts with another language picked, so continuing in English shows as a
    // cleared choice and as EN in the preferences.
    auto openChooser = [&] {
        engine::GameObject& screen = engine::GameObject::CreateUI("SelectLanguagePopup");
        auto& chooser = screen.AddComponent<SelectLanguagePopup>();
        chooser.isOtherSelected = true;
        chooser.otherSelectedCode = "DE";
        stack.PushScreen(&screen);
        return &chooser;
    };
    SelectLanguagePopup* chooser = openChooser();
    gate.EnableInput();

    // On the first-launch chooser the back key continues in English instead of closing it as a screen.
    bundles.isFirstLaunchDetection = true;
    gate.OnDeviceBackKey();
    EXPECT_FALSE(chooser->isOtherSelected);
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kLocaleCodeDownloading), "EN");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "EN");
    // An empty name means that no screen is left on the stack.
    EXPECT_EQ(stack.GetPeekScreenName(), "");
    runtime->Frame();

    bundles.isFirstLaunchDetection = false;  // outside first launch the chooser closes as any screen does
    // Clears the EN stored by the first half; otherwise the last check could not tell whether
    // Continue ran again.
    engine::PlayerPrefs::DeleteAll();
    chooser = openChooser();
    // A closed gate would drop the back key, so it is opened before the press.
    gate.EnableInput();
    gate.OnDeviceBackKey();
    runtime->Frame();
    EXPECT_EQ(stack.GetPeekScreenName(), "");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kLocaleCodeDownloading), "") << "no Continue ran";
}

}  // namespace
