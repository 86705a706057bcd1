// The profile list: highlight and selection, the single-child rule, the twenty-child cap, the scroll rule, the delete
// confirmation and the share entry.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/profiles/screens/DeleteUserDataPopup.h"
#include "tests/game/core/profiles/screens/ProfileScreensTestSupport.h"

namespace {

using profiletest::ProfileScreenRun;

// Tests here look rows up by child name, since a row object carries the name of its child.
class ProfileList : public testing::Test {
  protected:
    // Opens the delete confirmation of a row and answers it.
    void Delete(engine::GameObject& list, const std::string& child) {
        // An ASSERT in a helper returns only from the helper, not from the test that called it. If
        // the confirmation is not on top, the failure is recorded, "Yes" is not pressed and the
        // caller carries on.
        run.Press(ProfileScreenRun::Row(list, child), "btn_DeleteStudent");
        run.Settle();
        ASSERT_EQ(run.stack().GetPeekScreenName(), "DeleteUserFromGame");
        run.Press(*run.stack().PeekScreen(), "WindowContent/btn_Yes");
        run.Settle();
    }

    ProfileScreenRun run;
};

TEST_F(ProfileList, RowsNewestOnTopWithTheCurrentChildHighlighted) {
    run.AddChildren({"Anna", "Ben"});
    // AddChildren leaves the current child alone, so Anna is chosen here, before opening, to show
    // that the list takes its first highlight from the store.
    run.store().SetCurrentActiveChild("Anna", true);
    engine::GameObject& list = run.OpenList();
    EXPECT_EQ(ProfileScreenRun::RowNames(list), (std::vector<std::string>{"Ben", "Anna", "Child 1"}));
    EXPECT_TRUE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Anna")));
    EXPECT_FALSE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Ben")));
    EXPECT_FALSE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Child 1")));
    // StopToggle is an image that catches clicks meant for the rows while it is a raycast target;
    // once that is off, the toggles can be reached.
    EXPECT_FALSE(ProfileScreenRun::List(list).StopToggle->raycastTarget()) << "unblocked once built";
}

TEST_F(ProfileList, ATogglePicksTheChildAndTheCurrentOneCannotBeDeselected) {
    run.AddChildren({"Anna"});
    engine::GameObject& list = run.OpenList();
    auto& anna = ProfileScreenRun::Get<engine::Toggle>(ProfileScreenRun::Row(list, "Anna"), "Toggle");
    // Changing the toggle from code stands in for a tap: its listener has to make Anna current in
    // the store and take the highlight from the other row.
    anna.SetIsOn(true);
    run.Frames(1);
    EXPECT_EQ(run.store().CurrentActiveChildName, "Anna");
    EXPECT_TRUE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Anna")));
    EXPECT_FALSE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Child 1")));

    // No frame runs between this call and the checks, so the toggle must be turned back on within
    // the change itself. IsHighlighted also requires the label colour to match the toggle.
    anna.SetIsOn(false);
    EXPECT_TRUE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Anna"))) << "turned on again";
    EXPECT_EQ(run.store().CurrentActiveChildName, "Anna");
    EXPECT_TRUE(ProfileScreenRun::List(list).isChildChange) << "unblocked";
}

TEST_F(ProfileList, ToggleChangesAreIgnoredWhileTheListIsBlocked) {
    run.AddChildren({"Anna"});
    engine::GameObject& list = run.OpenList();
    // Closes the gate by hand. A toggle change must then leave the store's current child as it
    // was, which is what is checked, not how the toggle looks.
    ProfileScreenRun::List(list).isChildChange = false;
    ProfileScreenRun::Get<engine::Toggle>(ProfileScreenRun::Row(list, "Anna"), "Toggle").SetIsOn(true);
    EXPECT_EQ(run.store().CurrentActiveChildName, "Child 1");
}

TEST_F(ProfileList, OneChildCannotBeDeletedASecondChildEnablesTheFirstOnesDelete) {
    engine::GameObject& list = run.OpenList();
    engine::GameObject& first = ProfileScreenRun::Row(list, "Child 1");
    EXPECT_FALSE(ProfileScreenRun::DeleteWorks(first));
    // Calls the handler directly, because a disabled button alone would not show that the handler
    // itself refuses to delete the only child.
    ProfileScreenRun::List(list).OnDeleteClicked(&first);
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddEditUser") << "the handler refuses too";

    // The list is already open, so the new row has to appear through the store's add, without
    // reopening. `first` must stay valid, as the old row is kept and only its delete button
    // changes.
    run.store().OnAddNewUser("Anna", true);  // as the name entry adds a child
    run.Frames(1);
    EXPECT_TRUE(ProfileScreenRun::DeleteWorks(first));
    EXPECT_TRUE(ProfileScreenRun::DeleteWorks(ProfileScreenRun::Row(list, "Anna")));
}

TEST_F(ProfileList, AtTwentyChildrenTheAddButtonIsGoneAndADeleteBringsItBack) {
    // "Child 1" already exists, so adding numbers 2 to 20 gives exactly twenty.
    for (int i = 2; i <= 20; ++i)
        run.AddChildren({"Child " + std::to_string(i)});
    engine::GameObject& list = run.OpenList();
    EXPECT_EQ(ProfileScreenRun::RowNames(list).size(), 20u);
    // The reference is kept across the delete, so the second check sees the same button become
    // active again.
    engine::GameObject& add = ProfileScreenRun::Child(list, "WindowContent/Addbtn");
    EXPECT_FALSE(add.activeSelf());

    Delete(list, "Child 7");
    EXPECT_EQ(run.store().CheckUsersCount(), 19);
    EXPECT_EQ(ProfileScreenRun::RowNames(list).size(), 19u);
    EXPECT_TRUE(add.activeSelf());
}

TEST_F(ProfileList, DeletingTheCurrentChildMovesTheHighlightAndTheLastOneKeepsItsDelete) {
    run.AddChildren({"Anna"});
    run.store().SetCurrentActiveChild("Anna", true);
    engine::GameObject& list = run.OpenList();
    // Deletes the child that is current, so the store must pick another one. With only "Child 1"
    // left, that row takes the highlight and its delete button stops being interactable.
    Delete(list, "Anna");
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddEditUser");
    EXPECT_EQ(ProfileScreenRun::RowNames(list), (std::vector<std::string>{"Child 1"}));
    EXPECT_EQ(run.store().CurrentActiveChildName, "Child 1");
    EXPECT_TRUE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Child 1")));
    EXPECT_FALSE(ProfileScreenRun::DeleteWorks(ProfileScreenRun::Row(list, "Child 1")));
}

TEST_F(ProfileList, NoKeepsTheChild) {
    run.AddChildren({"Anna"});
    engine::GameObject& list = run.OpenList();
    run.Press(ProfileScreenRun::Row(list, "Anna"), "btn_DeleteStudent");
    run.Settle();
    // The row and the stored child must both survive: the count stays at 2, "Child 1" and Anna.
    run.Press(*run.stack().PeekScreen(), "WindowContent/btn_No");
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddEditUser");
    EXPECT_EQ(run.store().CheckUsersCount(), 2);
    EXPECT_EQ(ProfileScreenRun::RowNames(list).size(), 2u);
}

TEST(ProfileListScroll, TheCurrentChildIsScrolledNearTheTop) {
    struct Case {
        int children;
        int current;  // place in the list, oldest 0
        float scroll;
    };
    // With more than three rows from the current one to the oldest end of the count, the scroll is
    // that number x 80 - 105: 8 children with current 4 leave 4, giving 215, the same as 4
    // children with current 0. With 8 and 5 only 3 are left, and the scroll is 0 instead of the
    // 135 the formula would give.
    const Case cases[] = {
        {8, 0, 535},             // (8 - 0) x 80 - 105
        {8, 4, 215}, {8, 5, 0},  // only three rows from the current one on
        {3, 0, 0},   {4, 0, 215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children, current " + std::to_string(c.current));
        // Each case needs its own run, since children added for one would change the count of the
        // next.
        ProfileScreenRun fresh;
        for (int i = 2; i <= c.children; ++i)
            fresh.AddChildren({"Child " + std::to_string(i)});
        // `current` counts from 0 but the names count from 1, so place 4 is "Child 5".
        fresh.store().SetCurrentActiveChild("Child " + std::to_string(c.current + 1), true);
        engine::GameObject& list = fresh.OpenList();
        EXPECT_FLOAT_EQ(fresh.ListScroll(list), c.scroll);
        // Half a minute of nothing is not needed; thirty frames give the scroll view's own updates
        // a chance to move the content away from the position set on opening.
        fresh.Frames(30);
        EXPECT_FLOAT_EQ(fresh.ListScroll(list), c.scroll) << "the scroll view keeps it";
    }
}

TEST_F(ProfileList, TheDeleteQuestionNamesTheChild) {
    run.AddChildren({"Sam"});
    engine::GameObject& list = run.OpenList();
    run.Press(ProfileScreenRun::Row(list, "Sam"), "btn_DeleteStudent");
    run.Settle();
    engine::GameObject& question = *run.stack().PeekScreen();
    const std::string table = LocaleManager::Instance()->GetTextFromID(DeleteUserDataPopup::kQuestionId);
    // Stops the test before replace, which throws std::out_of_range when given npos as its
    // position.
    ASSERT_NE(table.find("###"), std::string::npos);
    std::string expected = table;
    expected.replace(expected.find("###"), 3, "Sam");
    EXPECT_EQ(ProfileScreenRun::Get<engine::Text>(question, "WindowContent/txt_Question").text(), expected);
    // Pins the wording as well, so the test relies on the run using the English table. Without
    // this line, a wrong table text would pass, as both sides above come from it.
    EXPECT_EQ(expected, "Delete Sam's profile?");
}

TEST_F(ProfileList, TheHintShowsUntilANameWasSubmittedAndTheAddPressHidesIt) {
    engine::GameObject& list = run.OpenList();
    engine::GameObject& hint = ProfileScreenRun::Child(list, "WindowContent/HintImage");
    EXPECT_TRUE(hint.activeSelf());
    run.Press(list, "WindowContent/Addbtn");
    // Read straight after the press, with no name submitted yet: the press alone hides the hint.
    EXPECT_FALSE(hint.activeSelf());
}

TEST_F(ProfileList, ShareGoesToTheShareService) {
    // Created before the press, so that it is already capturing when the share line is logged.
    engine::LogCapture log;
    engine::GameObject& list = run.OpenList();
    run.Press(list, "WindowContent/btnShare");
    run.Settle();
    EXPECT_TRUE(log.Contains("share General from 0 without a file"));
}

TEST_F(ProfileList, CloseGoesBack) {
    engine::GameObject& list = run.OpenList();
    run.Press(list, "WindowContent/btn_Close");
    run.Settle();
    // Asks only that the list is no longer on top, and leaves open which screen comes next.
    EXPECT_NE(run.stack().GetPeekScreenName(), "AddEditUser");
}

}  // namespace
