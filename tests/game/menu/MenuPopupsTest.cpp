// The small popups around the main menu in the real main scene: the quit question, the videos popup, the logo's
// entrance, the slogans and the theme switches.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/MainScreen.h"
#include "game/menu/popups/LogoAnimation.h"
#include "game/menu/popups/SloganUpdate.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

using testsupport::MainSceneRun;

// Looks up a descendant by its slash-separated path below `root` and gives null when nothing is
// found. Click asserts on that null, while a test that uses the result directly needs the path to
// exist.
engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Runs the button's click handlers directly, without a pointer event. A failed ASSERT leaves just
// this helper, so the calling test carries on after the failure is recorded.
void Click(engine::GameObject* control) {
    ASSERT_NE(control, nullptr);
    control->GetComponent<engine::Button>()->onClick.Invoke();
}

TEST(QuitConfirmPopup, NoReturnsToTheMenuAndYesEndsTheGameAfterItsDelay) {
    MainSceneRun run;
    run.stack().OnBackButtonPressed(false);
    // The popup needs frames to become the top screen before its name and children can be read
    // from the stack.
    run.Frames(2);
    ASSERT_EQ(run.stack().GetPeekScreenName(), "QuitConfirmPopup");
    Click(Child(*run.stack().PeekScreen(), "WindowContent/btnNo"));
    run.runtime->RunFor(0.8);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_FALSE(run.runtime->quitRequested());

    // The same run goes on, so this also proves that the question can be opened again after a
    // "no".
    run.runtime->RunFor(0.5);
    run.stack().OnBackButtonPressed(false);
    run.Frames(2);
    ASSERT_EQ(run.stack().GetPeekScreenName(), "QuitConfirmPopup");
    Click(Child(*run.stack().PeekScreen(), "WindowContent/btnYes"));
    // The two checks bracket the delay: at 0.6 s after the click no quit has been requested, and
    // at 0.7 s it has.
    run.runtime->RunFor(0.6);
    EXPECT_FALSE(run.runtime->quitRequested());
    run.runtime->RunFor(0.1);
    EXPECT_TRUE(run.runtime->quitRequested());
}

TEST(YoutubePopup, FadesTheMenuWhileShownAndRestoresItWhenClosed) {
    MainSceneRun run;
    MainScreen& menu = *MainScreen::Instance;
    ASSERT_NE(ScreenPress::Open("YoutubePopup"), nullptr);
    run.Frames(2);
    // `isOpen` is true while the popup covers the menu and false once the menu is back on top, so
    // it does not mean that the menu itself is open.
    EXPECT_TRUE(menu.isOpen);
    EXPECT_FLOAT_EQ(menu.safeareaCanvasGroup->alpha(), 0);
    Click(Child(*run.stack().PeekScreen(), "WindowContent/btn_Close"));
    run.runtime->RunFor(0.6);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_FALSE(menu.isOpen);
    EXPECT_FLOAT_EQ(menu.safeareaCanvasGroup->alpha(), 1);
}

TEST(LogoAnimation, IsPressableOnlyAfterItsEntrance) {
    testsupport::TestRuntime runtime;
    testsupport::MarkFirstLaunchDone(engine::PreferencesOf(*runtime));
    game::RegisterGameScenes(runtime->scenes());
    runtime->scenes().LoadScene(game::kMainSceneIndex);
    runtime->RunFor(0.5);
    auto* logo = MainScreen::Instance->Logo_obj->GetComponent<LogoAnimation>();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->popLogo->interactable());
    // Together with the 0.5 s above, this runs past the end of the entrance even if it began up to
    // half a second after the load.
    runtime->RunFor(LogoAnimation::kEntranceSeconds);
    EXPECT_TRUE(logo->popLogo->interactable());
}

TEST(SloganUpdate, TheFourthSloganIsTheFirstAgain) {
    EXPECT_STREQ(SloganUpdate::SloganFor(0), "Check out our inspirational story.");
    EXPECT_STREQ(SloganUpdate::SloganFor(1), "The story behind our journey.");
    EXPECT_STREQ(SloganUpdate::SloganFor(2), "Why we create free apps without ads?");
    // The index wraps after three slogans, so 3 gives the text of 0. STREQ compares the
    // characters, not the pointers.
    EXPECT_STREQ(SloganUpdate::SloganFor(3), SloganUpdate::SloganFor(0));
}

TEST(ObjectThemeData, OnlyTheOtherThemesObjectsShowForTheWholeRun) {
    MainSceneRun run;
    engine::GameObject& menu = MainScreen::Instance->gameObject();
    // `activeSelf` reads the object's own switch, whatever the state of its parents.
    EXPECT_TRUE(Child(menu, "ThemeBunting")->activeSelf());
    EXPECT_FALSE(Child(menu, "SafeArea/HalloweenLamp")->activeSelf());
}

}  // namespace
