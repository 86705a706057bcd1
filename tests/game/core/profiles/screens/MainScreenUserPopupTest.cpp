// The main menu's profile picker: shown once a name was submitted and a second child exists; a pick stores the
// child, opens the grown-ups gate and switches only when the gate is passed.
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/profiles/screens/MainScreenUserPopup.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "game/grownups/ParentSectionScript.h"
#include "tests/game/core/profiles/screens/ProfileScreensTestSupport.h"

namespace {

using profiletest::ProfileScreenRun;

// GoogleTest builds a new fixture for each test, so each one begins with its own run and adds the
// children it needs.
class MainScreenPicker : public testing::Test {
  protected:
    MainScreenUserPopup& Picker() {
        engine::GameObject* picker = ProfileScreenRun::GameObject("MainScreen/SafeArea/MainScreenUserPopup");
        EXPECT_NE(picker, nullptr);
        return *picker->GetComponent<MainScreenUserPopup>();
    }
    // A hidden picker has its Canvas disabled while its object stays in place, so Picker() finds
    // it in both states.
    bool Shown() { return Picker().GetComponent<engine::Canvas>()->enabled(); }
    // The option texts from top to bottom; an index in this result is the value that SetValue
    // takes.
    std::vector<std::string> Entries() {
        std::vector<std::string> texts;
        for (const auto& option : Picker().DropDownBtn->options())
            texts.push_back(option.text);
        return texts;
    }

    ProfileScreenRun run;
};

// The two conditions are met one after the other: a second child first, with the picker still
// hidden, then the preference for a submitted name.
TEST_F(MainScreenPicker, HiddenUntilANameWasSubmittedAndASecondChildExists) {
    EXPECT_FALSE(Shown());
    run.AddChildren({"Anna"});
    run.store().SetCurrentActiveChild("Child 1", true);
    EXPECT_FALSE(Shown()) << "no name submitted yet";
    engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
    run.AddChildren({"Ben"});
    // Anna is second in the list, so making her current tells the two orders apart: she moves to
    // the front, while "Child 1" and "Ben" keep their order behind her.
    run.store().SetCurrentActiveChild("Anna", true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Anna", "Child 1", "Ben"})) << "current child first";
    EXPECT_EQ(Picker().DropDownBtn->value(), 0);
}

TEST_F(MainScreenPicker, APickOpensTheGateAndSwitchesOnlyOnceItIsPassed) {
    engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
    run.AddChildren({"Anna"});
    run.store().SetCurrentActiveChild("Child 1", true);
    ASSERT_TRUE(Shown());
    MainScreenUserPopup& picker = Picker();

    picker.OnPointerClickClick(nullptr);
    ASSERT_NE(picker.Img_BlackBG, nullptr);
    EXPECT_TRUE(picker.Img_BlackBG->activeSelf());
    // The current child is entry 0, so the options are "Child 1", "Anna" and value 1 picks Anna.
    picker.DropDownBtn->SetValue(1);
    run.Frames(1);

    // The picked name waits in this preference while the gate is open; it is empty again once the
    // switch is done.
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kSelectChildName), "Anna");
    EXPECT_EQ(run.stack().GetPeekScreenName(), "ParentSectionPopUp");
    EXPECT_EQ(GameUIController::Instance->NextOpen_ParentShareScreen,
              GameUIController::NEXTOPEN_PARENTSHARESCREEN::otherScreen);
    // The pick moved the dropdown to Anna. Going back to 0 keeps the picker in step with the
    // store, which still has "Child 1" as current if the gate is left without an answer.
    EXPECT_EQ(picker.DropDownBtn->value(), 0) << "the picker shows the current child again";
    EXPECT_EQ(picker.DropDownBtn->captionText()->text(), "Child 1");
    EXPECT_FALSE(picker.Img_BlackBG->activeSelf());
    EXPECT_EQ(run.store().CurrentActiveChildName, "Child 1") << "no switch before the gate";

    // The gate is the screen on top of the stack, so it has to be fetched after the pick has
    // opened it.
    auto* gate = run.stack().PeekScreen()->GetComponent<ParentSectionScript>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->isChildChange);
    run.Settle();
    gate->OnAnswerCorrect();
    run.Settle();
    EXPECT_EQ(run.store().CurrentActiveChildName, "Anna");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kSelectChildName), "");
    EXPECT_NE(run.stack().GetPeekScreenName(), "ParentSectionPopUp") << "the gate closed";
    // The options are rebuilt after the switch: Anna takes entry 0 and "Child 1" moves to 1.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Anna", "Child 1"}));
}

TEST_F(MainScreenPicker, LeavingTheGateKeepsTheCurrentChild) {
    engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
    run.AddChildren({"Anna"});
    run.store().SetCurrentActiveChild("Child 1", true);
    Picker().OnPointerClickClick(nullptr);
    Picker().DropDownBtn->SetValue(1);
    run.Settle();
    ASSERT_EQ(run.stack().GetPeekScreenName(), "ParentSectionPopUp");
    // Leaves the gate by the back button, without OnAnswerCorrect, which is the call that leads to
    // the switch in the test above.
    run.stack().OnBackButtonPressed(false);
    run.Settle();
    EXPECT_EQ(run.store().CurrentActiveChildName, "Child 1");
}

TEST_F(MainScreenPicker, TheBackgroundClosesTheOpenList) {
    engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
    run.AddChildren({"Anna"});
    run.store().SetCurrentActiveChild("Child 1", true);
    MainScreenUserPopup& picker = Picker();
    // The list is opened before the click handler runs, because the handler has to find the
    // dropdown's blocker in order to turn off its canvas.
    picker.DropDownBtn->Show();
    picker.OnPointerClickClick(nullptr);
    ASSERT_TRUE(picker.DropDownBtn->IsExpanded());
    auto* blocker = picker.DropDownBtn->blocker();
    ASSERT_NE(blocker, nullptr);
    // The blocker lies over the screen while the list is open and would take those taps itself.
    // Only its canvas is disabled; the object is still there.
    EXPECT_FALSE(blocker->GetComponent<engine::Canvas>()->enabled()) << "taps beside the list reach the background";
    // Calls the background's handler directly, so the canvas check above is what covers the path
    // of a real tap.
    picker.OnBlackBgClick();
    run.Frames(1);
    EXPECT_FALSE(picker.DropDownBtn->IsExpanded());
    EXPECT_FALSE(picker.Img_BlackBG->activeSelf());
    // Closing the list this way counts as no pick, so the current child stays.
    EXPECT_EQ(run.store().CurrentActiveChildName, "Child 1");
}

}  // namespace
