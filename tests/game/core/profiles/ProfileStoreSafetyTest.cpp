// The store's own checks: names that would leave the data folder or replace another document, the callers'
// limits, renames onto the same file, and a list that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/profiles/ProfileStoreTestSupport.h"

namespace {

using namespace testsupport;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Bare file names, without folders, in the order ListDirectory gives them. Callers compare two
// results as vectors, so both the names and their order must match for a folder to count as
// unchanged.
std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::path& file : engine::ListDirectory(folder, engine::ListKind::Files))
        names.push_back(file.filename().string());
    return names;
}

// Every name is tried in four roles: as a new child, as the child to switch to, as the new name of
// a listed child and as the child to delete.
TEST(ProfileStoreSafety, RefusedNamesChangeNothing) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    // Taken after Start, which creates "Child 1" and its list in the empty folder; an earlier
    // snapshot would differ for that reason alone.
    const auto filesBefore = Files(s.data());
    const auto listBefore = StoredDocument("UserData.xml");
    // Whatever events Start raised are dropped here, so the zero expected below speaks for the
    // refused calls only.
    s.ResetCounts();
    engine::LogCapture log;

    store.OnAddNewUser("child 1", true);  // listed already, ignoring letter case
    // With ".xml" added, "userdata" meets the list's own file when letter case is ignored, "../x"
    // lands beside the data folder and "a/b" in a subfolder. "WaterWowImageData" is well formed
    // but belongs to a data document.
    for (const char* name : {"userdata", "../x", "a/b", " Anna", "", "WaterWowImageData"}) {
        SCOPED_TRACE(name);
        store.OnAddNewUser(name, true);
        store.SetCurrentActiveChild(name, false);
        // "Child 1" is listed, so the new name is the only ground for refusing this rename.
        store.OnEditUserDetails(name, "Child 1");
        store.OnDeleteXml(name);
    }
    EXPECT_EQ(Files(s.data()), filesBefore);
    // "../x" would become x.xml in the parent folder, which the comparison of the data folder's
    // files cannot see.
    EXPECT_FALSE(fs::exists(s.data().parent_path() / "x.xml"));
    EXPECT_TRUE(*StoredDocument("UserData.xml") == *listBefore);
    EXPECT_TRUE(*StoredDocument("Child 1.xml") == ChildTemplate());  // "UserData.xml" never became a child
    EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    // The counters only go up, so a sum of zero means that none of the three events was raised.
    EXPECT_EQ(s.loads + s.changes + s.visibleChanges, 0);
    EXPECT_TRUE(log.Contains("child not added"));
}

TEST(ProfileStoreSafety, ATwentyFirstChildIsRefused) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    // Start made "Child 1"; numbers 2 to 20 add nineteen more, which fills the list to exactly 20.
    for (int i = 2; i <= 20; ++i)
        store.OnAddNewUser("Child " + std::to_string(i), false);
    ASSERT_EQ(store.CheckUsersCount(), 20);
    // Asks for the new child to become current, so the refusal must leave the current child alone
    // as well as the list.
    store.OnAddNewUser("Child 21", true);
    EXPECT_EQ(store.CheckUsersCount(), 20);
    EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    EXPECT_FALSE(fs::exists(s.data() / "Child 21.xml"));
}

TEST(ProfileStoreSafety, TheLastChildAndUnlistedChildrenAreNeverDeleted) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    store.OnDeleteXml("Child 1");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Child 1"}));
    EXPECT_TRUE(fs::exists(s.data() / "Child 1.xml"));

    // Stored after Start on purpose: a start lists stray child documents again, and Ghost has to
    // stay unlisted here.
    StoreDocument("Ghost.xml", ChildXml({}));
    // With two children listed, the rule that keeps the last child can't be what protects Ghost.
    store.OnAddNewUser("Anna", false);
    store.OnDeleteXml("Ghost");
    EXPECT_TRUE(fs::exists(s.data() / "Ghost.xml"));
    EXPECT_EQ(store.CheckUsersCount(), 2);
}

TEST(ProfileStoreSafety, SwitchingToAnUnlistedChildDoesNothing) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    s.ResetCounts();
    store.SetCurrentActiveChild("Zed", true);  // as the grown-ups gate passes "SelectChildName"
    EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    // The preference outlives the run and the next start reads it, so it is checked along with the
    // name in memory.
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "Child 1");
    EXPECT_FALSE(fs::exists(s.data() / "Zed.xml"));
    EXPECT_EQ(s.loads + s.changes + s.visibleChanges, 0);
}

TEST(ProfileStoreSafety, ABrokenOrUnlistedStoredCurrentChildFallsBackToAListedChild) {
    // The first name would leave the data folder; the second is a valid name that is neither
    // listed nor stored.
    for (const char* stored : {"../UserData", "Cara"}) {
        SCOPED_TRACE(stored);
        ProfileStore s;
        StoreList({"Anna", "Ben"}, "Ben");
        StoreDocument("Anna.xml", ChildXml({}));
        StoreDocument("Ben.xml", ChildXml({}));
        // Must follow StoreList, which writes "Ben" to the same preference.
        PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, stored);
        MultiUserController& store = s.Start();
        // The list still marks Ben as active, yet Anna is chosen: the fallback takes the first
        // listed child, not the IsActive mark.
        EXPECT_EQ(store.CurrentActiveChildName, "Anna");
        EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "Anna");
        EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Anna", "Ben"}));
        EXPECT_FALSE(fs::exists(s.data() / "Child 1.xml"));
    }
}

TEST(ProfileStoreSafety, RenamesThatWouldLoseADocumentAreRefusedOrHarmless) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    store.OnAddNewUser("Anna", true);
    // Anna was added as the current child, so the gift goes into her document and sets it apart
    // from a new one. A rename that swapped in a fresh document would then fail the comparisons
    // below.
    store.OnWriteGiftData("bear");
    const auto anna = StoredDocument("Anna.xml");
    s.ResetCounts();

    // Old and new file are the same here; writing the new one and then deleting the old would
    // destroy the only copy.
    store.OnEditUserDetails("Anna", "Anna");  // its own name
    EXPECT_TRUE(*StoredDocument("Anna.xml") == *anna);
    // Matches "Child 1" when letter case is ignored; carrying it out could overwrite that child's
    // document.
    store.OnEditUserDetails("CHILD 1", "Anna");  // another child's name
    store.OnEditUserDetails("Ben", "Nobody");    // an unlisted child
    EXPECT_TRUE(*StoredDocument("Anna.xml") == *anna);
    EXPECT_FALSE(fs::exists(s.data() / "Ben.xml"));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Child 1", "Anna"}));
    EXPECT_EQ(s.changes, 0);

    // The new name matches a listed one, but it is the child's own, so this rename goes through.
    // Where the file system ignores letter case, both names are one file, and removing the old
    // name last would remove the data.
    store.OnEditUserDetails("anna", "Anna");  // a change of letter case only
    ASSERT_TRUE(StoredDocument("anna.xml"));
    EXPECT_TRUE(*StoredDocument("anna.xml") == *anna);
    // The renamed child keeps its second place in the list.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Child 1", "anna"}));
    EXPECT_EQ(store.CurrentActiveChildName, "anna");
}

TEST(ProfileStoreSafety, AnUnreadableListComesBackWithItsChildren) {
    ProfileStore s;
    // Ben is stored before Anna but comes back after her, so the rebuilt list doesn't follow the
    // order of writing.
    StoreDocument("Ben.xml", ChildXml({{"isMusicEnabled", "1"}}));
    StoreDocument("Anna.xml", ChildXml({}));
    // Lacks the stickers, stamps and gifts sections that ChildXml writes, so the valid name alone
    // doesn't bring it back.
    StoreDocument("Zoe.xml", "<ChildUser><Prefference/></ChildUser>");  // not a child's document
    StoreDocument("WaterWowImageData.xml", ChildXml({}));               // a data document, never a child
    ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "Max.xml", "QUJDRA=="));
    // Written raw instead of through SaveXML, so the file exists but can't be read as a list. That
    // is a different case from a missing file.
    ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "UserData.xml", "bm90IGEgbGlzdA=="));
    // The IsActive marks are lost with the list, which leaves this preference to tell who was
    // current.
    PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, "Ben");

    MultiUserController& store = s.Start();
    EXPECT_EQ(store.LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(store.CurrentActiveChildName, "Ben");
    EXPECT_EQ(store.GetCurrentChildValueInt("isMusicEnabled"), 1);
    auto list = StoredDocument("UserData.xml");
    // The list is Anna, Ben, so the last element is Ben, marked active from the preference, and
    // the first is Anna.
    EXPECT_STREQ(list->Root().last_child().attribute("IsActive").value(), "true");
    EXPECT_STREQ(list->Root().first_child().attribute("IsActive").value(), "false");
    // The unreadable file is kept under a new name whose ending varies, so only its beginning is
    // compared; rfind with position 0 tests for a prefix.
    bool keptAside = false;
    for (const std::string& name : Files(s.data()))
        keptAside = keptAside || name.rfind("UserData.xml.unreadable-", 0) == 0;
    EXPECT_TRUE(keptAside);
}

TEST(ProfileStoreSafety, AnUnreadableListWithoutItsCurrentChildMakesTheFirstCurrent) {
    ProfileStore s;
    StoreDocument("Ben.xml", ChildXml({}));
    StoreDocument("Anna.xml", ChildXml({}));
    ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "UserData.xml", "bm90IGEgbGlzdA=="));
    // Cara has no document, so she can't be recovered, and the first child of the rebuilt list
    // takes her place.
    PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, "Cara");
    MultiUserController& store = s.Start();
    EXPECT_EQ(store.CurrentActiveChildName, "Anna");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "Anna");
    EXPECT_FALSE(fs::exists(s.data() / "Child 1.xml"));
}

// With no child documents there is nothing to rebuild a list from, so an unreadable list ends the
// same way as a missing one.
TEST(ProfileStoreSafety, OnlyAMissingListOrOneWithoutChildrenStartsAgainFromChildOne) {
    struct Case {
        const char* name;
        bool corruptList;
        bool childDocument;
    };
    const Case cases[] = {{"missing list", false, false}, {"unreadable list, no children", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStore s({}, c.corruptList ? "corrupt" : "missing");
        if (c.childDocument)
            StoreDocument("Anna.xml", ChildXml({}));
        if (c.corruptList) {
            ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "UserData.xml", "bm90IGEgbGlzdA=="));
        }
        // A name in the preference without a document must not bring a child back: Anna is neither
        // listed nor current afterwards.
        PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, "Anna");
        MultiUserController& store = s.Start();
        EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Child 1"}));
        EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    }
}

TEST(ProfileStoreSafety, UnlistedChildDocumentsAreListedAgainAtStart) {
    // A missing list, and a list that lost a child (a change cut short between its saves): the documents of valid
    // names come back; other files of the folder do not.
    for (bool missingList : {true, false}) {
        SCOPED_TRACE(missingList ? "missing list" : "list without Ben");
        ProfileStore s;
        if (!missingList)
            StoreList({"Anna"}, "Anna");
        // StoreList has set this already when there is a list; the case without one needs it set
        // here.
        PlayerPrefs::SetString(game::prefs::kCurrentActiveChild, "Anna");
        StoreDocument("Anna.xml", ChildXml({{"isMusicEnabled", "1"}}));
        StoreDocument("Ben.xml", ChildXml({}));
        // The content is a complete child document, so only its reserved name keeps it off the
        // list. The next file is the reverse: its root element rules it out.
        StoreDocument("UserNumericModeProgress.xml", ChildXml({}));
        StoreDocument("Not a child.xml", "<Other/>");
        MultiUserController& store = s.Start();
        EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Anna", "Ben"}));
        EXPECT_EQ(store.CurrentActiveChildName, "Anna");
        EXPECT_EQ(store.GetCurrentChildValueInt("isMusicEnabled"), 1);
        EXPECT_FALSE(fs::exists(s.data() / "Child 1.xml"));
    }
}

}  // namespace
