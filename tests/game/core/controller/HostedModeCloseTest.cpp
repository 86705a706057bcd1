// Leaving the two modes the gameplay screen hosts (colour pages and colour rain) by every back path: the open page
// is captured and saved, the main menu ends on top and shown, and the gameplay screen is hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/LevelComplete.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/WorksheetSVGImporter.h"
#include "game/modes/ZumpoWorkSheetMode.h"
#include "support/MainSceneRun.h"

namespace {

using testsupport::MainSceneRun;

class HostedModeClose : public testing::Test {
  protected:
    GameUIController& central() { return *GameUIController::Instance; }

    // A screen over the gameplay screen, pushed as its owner does; `T` answers the back protocol.
    template <class T>
    engine::GameObject& Hosted(const std::string& name) {
        engine::GameObject& screen =
            engine::GameObject::CreateUI(name, &engine::GameObject::Find("UICanvas")->transform());
        screen.AddComponent<T>();
        run.stack().PushScreen(&screen);
        return screen;
    }
    void EnterMode(const std::string& mode) {
        central().CurrentModeType = mode;
        run.stack().SpawnUIScreen("GamePlay", false, true);
    }
    // Game time passes until the close has run its course (the sequences take 0.5 s, the stack's own steps 1.7 s).
    void Settle() { run.runtime->RunFor(2.5); }
    void ExpectBackOnTheMenu() {
        EXPECT_EQ(run.StackNames(), std::vector<std::string>{"MainScreen"});
        EXPECT_TRUE(run.screen("MainScreen").activeSelf());
        EXPECT_FALSE(run.screen("GamePlay").activeSelf());
        EXPECT_FALSE(central().gameplayCloseTransform_UI->activeSelf());
    }

    MainSceneRun run;
    engine::LogCapture log;
};

TEST_F(HostedModeClose, SecondBackOnAColourPageSavesItAndBringsTheMenuBack) {
    EnterMode("ColorPages");
    central().SelectedColorPagesImageName = "page_1";
    Hosted<ZumpoWorkSheetMode>("ZumpoWorkSheetModule");
    run.Frames(2);  // the mode screen makes its worksheet and loads the page
    ASSERT_TRUE(WorksheetSVGImporter::Instance && WorksheetSVGImporter::Instance->loaded());
    const std::filesystem::path saved =
        std::filesystem::path(GameUIController::PersistentPath()) / "colorpages" / "page_1.png";
    run.stack().OnBackButtonPressed(false);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "ZumpoWorkSheetModule") << "the first back only shows the toast";
    EXPECT_FALSE(std::filesystem::exists(saved));

    run.stack().OnBackButtonPressed(false);
    Settle();
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_TRUE(std::filesystem::exists(saved.parent_path() / "page_1.xml"));
    ExpectBackOnTheMenu();
}

TEST_F(HostedModeClose, SecondBackInColourRainBringsTheMenuBack) {
    EnterMode("ColorRain");
    engine::GameObject& rain = Hosted<ShapeColorManager>("ColorRainMode");
    engine::Ref<engine::GameObject> rainRef = &rain;
    run.stack().OnBackButtonPressed(false);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "ColorRainMode");
    run.stack().OnBackButtonPressed(false);
    Settle();
    EXPECT_FALSE(rainRef) << "the colour-rain screen is destroyed";
    ExpectBackOnTheMenu();
}

// The level-complete screen over a hosted mode closes the mode too, and the hosted screen under it does not stay
// on top of the menu.
TEST_F(HostedModeClose, BackOnTheLevelCompleteScreenOfAHostedModeBringsTheMenuBack) {
    for (const std::string mode : {"ColorPages", "ColorRain"}) {
        SCOPED_TRACE(mode);
        EnterMode(mode);
        if (mode == "ColorPages")
            Hosted<ZumpoWorkSheetMode>("ZumpoWorkSheetModule");
        else
            Hosted<ShapeColorManager>("ColorRainMode");
        Hosted<LevelComplete>("LevelComplete");
        run.runtime->RunFor(6.5);  // the screen keeps the gate closed while its picture arrives
        run.stack().OnBackButtonPressed(false);
        EXPECT_NE(run.stack().GetPeekScreenName(), "LevelComplete") << "it takes itself off at once";
        Settle();
        ExpectBackOnTheMenu();
    }
}

// The gameplay screen's own back in a hosted mode runs that mode's close; the stack's later step of leaving the
// full screen then finds it already gone and leaves the menu alone.
TEST_F(HostedModeClose, GameplayBackInAHostedModeRunsItsCloseAndKeepsTheMenu) {
    for (const std::string mode : {"ColorPages", "ColorRain"}) {
        SCOPED_TRACE(mode);
        EnterMode(mode);
        central().IsSliderCall = true;  // the close slider: no exit toast first
        run.stack().OnBackButtonPressed(false);
        central().IsSliderCall = false;
        Settle();
        ExpectBackOnTheMenu();
    }
}

}  // namespace
