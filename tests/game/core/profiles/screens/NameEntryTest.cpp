// The name screens: the character filter on every way a character comes in, the already-added notice for names the
// store would refuse (nothing written), adding a child, and renaming one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/profiles/screens/ChildNameFilter.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "tests/game/core/profiles/screens/ProfileScreensTestSupport.h"

using game::ChildNameFilter;

namespace {

using profiletest::ProfileScreenRun;

// Each row pairs a raw text with what Clean must return: unwanted characters are dropped from
// wherever they stand and the rest closes up, so "a/b.c:d\\e" becomes "abcde" rather than being
// refused as a whole.
TEST(ChildNameFilter, LettersDigitsMarksAndSpacesOfEveryScript) {
    struct Case {
        const char* text;
        const char* cleaned;
    };
    // Two rows pin the length cap. The 26-letter alphabet stops after "t", its 20th letter. The
    // last row feeds 21 two-byte letters and expects 20 back, which is 40 bytes, so a cap counted
    // in bytes would cut it to 10 letters and fail.
    const Case cases[] = {
        {"Anna 2", "Anna 2"},
        {"Ann-a", "Anna"},
        {"Ben!", "Ben"},
        {"Zo\xC3\xA9", "Zo\xC3\xA9"},                              // an accented letter
        {"\xD8\xB3\xD8\xA7\xD9\x85", "\xD8\xB3\xD8\xA7\xD9\x85"},  // Arabic
        {"a/b.c:d\\e", "abcde"},                                   // path characters
        {"Tab\there\xE2\x80\xAE", "Tabhere"},                      // control and bidi override characters
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},    // the store's 20 characters
        {"\xD7\x90\xD7\x91\xD7\x92\xD7\x93\xD7\x94\xD7\x95\xD7\x96\xD7\x97\xD7\x98\xD7\x99\xD7\x9A\xD7\x9B\xD7\x9C\xD7"
         "\x9D\xD7\x9E\xD7\x9F"
         "\xD7\xA0\xD7\xA1\xD7\xA2\xD7\xA3\xD7\xA4",
         "\xD7\x90\xD7\x91\xD7\x92\xD7\x93\xD7\x94\xD7\x95\xD7\x96\xD7\x97\xD7\x98\xD7\x99\xD7\x9A\xD7\x9B\xD7\x9C\xD7"
         "\x9D\xD7\x9E\xD7\x9F"
         "\xD7\xA0\xD7\xA1\xD7\xA2\xD7\xA3"},  // 20 Hebrew letters, not 20 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChildNameFilter::Clean(c.text), c.cleaned) << c.text;
}

// gtest builds a new fixture for each test, so children, documents and the screen stack that one
// test changes through `run` do not carry over as objects into the next.
class NameEntry : public testing::Test {
  protected:
    // The stored documents of the data folder: file name to content.
    std::map<std::string, std::string> Documents() {
        // An ordered map makes two snapshots comparable with ==, whatever order the directory walk
        // yields. Keys are bare file names without their folder, and a document that cannot be
        // read counts as empty text.
        std::map<std::string, std::string> documents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(run.runtime->dataFolder()))
            if (entry.path().extension() == ".xml")
                documents[entry.path().filename().string()] = engine::ReadFileText(entry.path()).value_or("");
        return documents;
    }

    ProfileScreenRun run;
};

TEST_F(NameEntry, TypedCharactersPassTheFilter) {
    engine::GameObject& add = run.Open("AddUserDetails");
    // Type feeds the text through the input state to the activated field, the path a keyboard
    // takes. "-" and "!" are dropped while the space, the accented letter and the 9 stay.
    run.Type(add, "Ann-a! Zo\xC3\xA9 9");
    EXPECT_EQ(ProfileScreenRun::Field(add).text(), "Anna Zo\xC3\xA9 9");
    EXPECT_TRUE(ProfileScreenRun::Get<engine::Button>(add, "WindowContent/btn_Add").interactable());
}

TEST_F(NameEntry, PastedTextIsCleanedToo) {
    engine::GameObject& add = run.Open("AddUserDetails");
    // SetText sets the whole text at once instead of going through the input state, so this covers
    // the other way in. The outer spaces stay in the field; only the forbidden characters go.
    ProfileScreenRun::Field(add).SetText("  Al-i\xC3\xA9!/  ");
    EXPECT_EQ(ProfileScreenRun::Field(add).text(), "  Ali\xC3\xA9  ");
    // Nothing survives the filter here, so the field ends up empty and the add button has to
    // follow the cleaned text, not the text that was passed in.
    ProfileScreenRun::Field(add).SetText("!!");
    EXPECT_EQ(ProfileScreenRun::Field(add).text(), "");
    EXPECT_FALSE(ProfileScreenRun::Get<engine::Button>(add, "WindowContent/btn_Add").interactable())
        << "no name, no add";
}

TEST_F(NameEntry, AnAddedNameShowsTheNoticeForOneSecondAndWritesNothing) {
    run.AddChildren({"Anna"});
    engine::GameObject& add = run.Open("AddUserDetails");
    engine::GameObject& notice = ProfileScreenRun::Child(add, "WindowContent/AlreadyAddText");
    // Differs from the stored "Anna" in letter case and by a trailing space, so the comparison
    // with existing names has to ignore both.
    run.Type(add, "anna ");
    run.Press(add, "WindowContent/btn_Add");
    EXPECT_TRUE(notice.activeSelf());
    // The two waits bracket the one-second notice: still visible after 0.9 s, gone by 1.1 s.
    // Changing the duration means moving both.
    run.runtime->RunFor(0.9);
    EXPECT_TRUE(notice.activeSelf()) << "shown for a whole second";
    run.runtime->RunFor(0.2);
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_EQ(ProfileScreenRun::Field(add).text(), "") << "the field is emptied with the notice";
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddUserDetails") << "the screen stays open";
    // The store lists children oldest first, and "Child 1" is there from the start without any
    // test adding it.
    EXPECT_EQ(run.store().LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Child 1", "Anna"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeUserAdd, 0), 0) << "a refused name writes nothing";
}

TEST_F(NameEntry, ANameTheStoreRefusesShowsTheNoticeAndWritesNothing) {
    engine::GameObject& add = run.Open("AddUserDetails");
    // Taken after the screen has opened, so that anything opening it may write is already in the
    // snapshot and only the refused add can make a difference.
    const auto before = Documents();
    run.Type(add, "UserData");  // the name of the list's own document
    run.Press(add, "WindowContent/btn_Add");
    // Has to be checked before Settle, whose 1.2 s outlast the notice.
    EXPECT_TRUE(ProfileScreenRun::Child(add, "WindowContent/AlreadyAddText").activeSelf());
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddUserDetails");
    EXPECT_EQ(run.store().LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Child 1"}));
    // Compares names and contents of the .xml documents, so a created, removed or altered one
    // fails the test, even when the list of children looks right.
    EXPECT_EQ(Documents(), before);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeUserAdd, 0), 0);
}

TEST_F(NameEntry, ANewChildIsAddedOnTopHighlightedAndCurrent) {
    run.AddChildren({"Anna"});
    engine::GameObject& list = run.OpenList();
    run.Press(list, "WindowContent/Addbtn");
    run.Settle();
    // Fatal on purpose: the next line dereferences the top screen, and the steps after it would
    // act on the wrong one.
    ASSERT_EQ(run.stack().GetPeekScreenName(), "AddUserDetails");
    engine::GameObject& add = *run.stack().PeekScreen();
    // The spaces around the name are accepted by the field but must be gone from the stored name,
    // which is checked as "Ben" below.
    run.Type(add, " Ben ");
    run.Press(add, "WindowContent/btn_Add");
    run.Settle();

    EXPECT_EQ(run.store().CurrentActiveChildName, "Ben");
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddEditUser") << "the name screen closed";
    // The list shows the reverse of the store's order, newest on top. `list` is still the same
    // object, as it stays alive under the name screen.
    EXPECT_EQ(ProfileScreenRun::RowNames(list), (std::vector<std::string>{"Ben", "Anna", "Child 1"}));
    EXPECT_TRUE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Ben")));
    EXPECT_FALSE(ProfileScreenRun::IsHighlighted(ProfileScreenRun::Row(list, "Child 1")));
    // Both preferences are read with a default of 0, so a 1 proves that the add wrote them.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeUserAdd, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kDoesAddBtnClickedOnce, 0), 1);
}

TEST_F(NameEntry, SavingTheUnchangedNameAfterAnEditShowsTheNotice) {
    run.AddChildren({"Anna"});
    engine::GameObject& list = run.OpenList();
    run.Press(ProfileScreenRun::Row(list, "Anna"), "btn_EditStudentName");
    run.Settle();
    ASSERT_EQ(run.stack().GetPeekScreenName(), "EditUserDetails");
    engine::GameObject& edit = *run.stack().PeekScreen();
    EXPECT_EQ(ProfileScreenRun::Field(edit).text(), "Anna");
    // Marks the name as edited. Setting the old text back does not undo that, so the save below is
    // treated as an attempt to use a name that already exists, and meets the notice.
    run.Type(edit, "x");
    ProfileScreenRun::Field(edit).SetText("Anna");  // typed back to what it was
    run.Press(edit, "WindowContent/btn_Add");
    EXPECT_TRUE(ProfileScreenRun::Child(edit, "WindowContent/AlreadyAddText").activeSelf());
    // Lets the notice run out, after which the screen must still be open and the store unchanged.
    // The second save starts from that state.
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "EditUserDetails");
    EXPECT_EQ(run.store().LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Child 1", "Anna"}));

    // Untouched since the notice: saving closes the screen and changes nothing.
    run.Press(edit, "WindowContent/btn_Add");
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddEditUser");
    EXPECT_EQ(run.store().LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Child 1", "Anna"}));
}

TEST_F(NameEntry, ARenameMovesTheRowAndTheChild) {
    run.AddChildren({"Anna"});
    engine::GameObject& list = run.OpenList();
    run.Press(ProfileScreenRun::Row(list, "Anna"), "btn_EditStudentName");
    run.Settle();
    engine::GameObject& edit = *run.stack().PeekScreen();
    ProfileScreenRun::Field(edit).SetText("Annie");
    run.Press(edit, "WindowContent/btn_Add");
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "AddEditUser");
    // The renamed child keeps its place in the store: "Annie" stands where "Anna" stood, not at
    // the end as a newly added child would.
    EXPECT_EQ(run.store().LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Child 1", "Annie"}));
    EXPECT_EQ(ProfileScreenRun::RowNames(list), (std::vector<std::string>{"Annie", "Child 1"}));
    // RowNames reads the names of the row objects, which are also the paths Row searches by. The
    // visible label is a separate text, so it is checked by itself.
    EXPECT_EQ(ProfileScreenRun::Get<engine::Text>(ProfileScreenRun::Row(list, "Annie"), "Text").text(), "Annie");
}

TEST_F(NameEntry, ALetterCaseChangeOfAnotherChildsNameIsRefused) {
    run.AddChildren({"Anna", "Ben"});
    engine::GameObject& list = run.OpenList();
    run.Press(ProfileScreenRun::Row(list, "Ben"), "btn_EditStudentName");
    run.Settle();
    engine::GameObject& edit = *run.stack().PeekScreen();
    // Ben's row is being edited, so "ANNA" collides with a different child's name, and the match
    // must ignore letter case for renames as it does for adds.
    ProfileScreenRun::Field(edit).SetText("ANNA");
    run.Press(edit, "WindowContent/btn_Add");
    EXPECT_TRUE(ProfileScreenRun::Child(edit, "WindowContent/AlreadyAddText").activeSelf());
    EXPECT_EQ(ProfileScreenRun::RowNames(list), (std::vector<std::string>{"Ben", "Anna", "Child 1"}));
}

}  // namespace
