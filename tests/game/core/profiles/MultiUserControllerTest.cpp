/*
 * Exercises the store of child profiles from its start to its shutdown: first run, restart,
 * rewards, adding, renaming, deleting, single values and device answers. A test usually prepares
 * files or preferences, starts the store, calls it and then compares three views: the store's
 * memory, the documents read back from the data folder, and the number of events raised.
 * Preparation has to come before the start, because that is when the list and the current child's
 * document are loaded. Saves go through a queue, and reading a stored document back waits until
 * that queue is empty. Event counts are reset after the start where just the call under test
 * should be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include "engine/data/XmlNodes.h"
#include "engine/platform/FileSystem.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/profiles/ProfileStoreTestSupport.h"
#include "game/core/startup/InitController.h"
#include "game/flow/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PreferenceKeys.h"
#include "game/scenes/MainScene.h"

namespace {

using namespace testsupport;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

TEST(ProfileStoreStart, FirstRunMakesChildOneFromTheTemplates) {
    ProfileStore s;
    MultiUserController& store = s.Start();

    // A new install begins at the current data version, so the upgrade steps find nothing to do on
    // its next start.
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kLastVersionForUpdateXML), 44);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewUser), 1);
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "Child 1");
    auto list = StoredDocument("UserData.xml");
    ASSERT_TRUE(list);
    ASSERT_EQ(engine::CountChildren(list->Root()), 1u);
    pugi::xml_node child = list->Root().child("StudentName");
    EXPECT_STREQ(child.attribute("Name").value(), "Child 1");
    EXPECT_STREQ(child.attribute("IsActive").value(), "true");
    auto doc = StoredDocument("Child 1.xml");
    ASSERT_TRUE(doc);
    // The whole tree equals the template, so a new child begins with no extra keys and no rewards.
    EXPECT_TRUE(*doc == ChildTemplate());
    EXPECT_NE(engine::ReadFileText(s.data() / "Child 1.xml")->front(), '<');  // stored encrypted
    EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    EXPECT_FALSE(store.isEnableShowCase);
    EXPECT_FALSE(store.isLoadFirstTime);

    const std::pair<std::string_view, int> flags[] = {
        {game::prefs::kNewImageBundle1, 1},
        {game::prefs::kNewWaterWowImageBundle1, 1},
        {game::prefs::kNewImageBundle2, 1},
        {game::prefs::kNewImageBundle3, 1},
        {game::prefs::kNewImageBundle4, 1},
        {game::prefs::kIsToyEvent, 1},
        {game::prefs::kIsToyEventBackground, 2},
        {game::prefs::kIsNewColorsPopupOpen, 1},
        {game::prefs::kShowNewColorsAndStickersPopup, 1},
        {game::prefs::kColorsByNumbersAlertICon, 1},
        {game::prefs::kWaterWowAlertICon, 1},
        {game::prefs::kTapToFillAlertICon, 1},
        {game::prefs::kColorPagesAlertICon, 1},
        {game::prefs::kWaterWowMainsScreenAlertICon, 1},
        {game::prefs::kPaintModeBadgeAlertICon, 1},
        {game::prefs::kFillModeBadgeAlertICon, 1},
    };
    for (auto [key, value] : flags)
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
}

// A fresh install and every new child show the more-apps, story and room buttons: the switches read "1", as the
// data-version upgrade gives older documents.
TEST(ProfileStoreStart, TemplateShowsEverythingWithHintsUnseen) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    const std::pair<const char*, int> values[] = {
        {"isMusicEnabled", 0},  {"isSoundEnabled", 0},   {"isModePixelColor", 0}, {"isModeColorRain", 0},
        {"isModeTapToFill", 0}, {"isModeEventBased", 0}, {"isMoreApps", 1},       {"isOurStory", 1},
        {"iszumpoRoom", 1},     {"isStickerHint", 0},    {"isStampHelp", 0},
    };
    for (auto [key, value] : values) {
        // Presence is checked apart from the value, because a missing key also reads as 0 and
        // would pass for the rows that expect 0.
        EXPECT_TRUE(StoredValue("Child 1", key)) << key << " is missing from the template";
        EXPECT_EQ(store.GetCurrentChildValueInt(key), value) << key;
    }
    store.OnAddNewUser("Anna", true);
    for (const char* shown : {"isMoreApps", "isOurStory", "iszumpoRoom"})
        EXPECT_EQ(StoredValue("Anna", shown), "1") << shown;
}

TEST(ProfileStoreStart, LaterStartKeepsTheChildrenAndRaisesNothing) {
    ProfileStore s;
    s.Start().OnAddNewUser("Anna", true);
    // A selection left over from the earlier run, which the restart must clear.
    PlayerPrefs::SetString(game::prefs::kSelectChildName, "Child 1");
    // Starting and adding Anna have raised events already; without the reset they would be counted
    // as the restart's.
    s.ResetCounts();

    MultiUserController& store = s.Restart();
    // The counts only go up, so a sum of 0 means that none of the three events was raised.
    EXPECT_EQ(s.loads + s.changes + s.visibleChanges, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewUser), 0);
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectChildName, "unset"), "");
    EXPECT_EQ(store.CurrentActiveChildName, "Anna");
    // The order is that of adding, oldest first, and being current does not move Anna forward.
    EXPECT_EQ(store.LoadCreatedUserDataFromAddUser(), (std::vector<std::string>{"Child 1", "Anna"}));
    EXPECT_TRUE(*store.xdoc_currentUser == *StoredDocument("Anna.xml"));
}

TEST(ProfileStoreStart, MissingCurrentDocumentStartsTheListedChildAfresh) {
    ProfileStore s;
    StoreList({"Anna", "Ben"}, "Anna");
    // Only Ben gets a document. Anna is listed as current without one, which is the state under
    // test.
    StoreDocument("Ben.xml", ChildXml({{"isMusicEnabled", "1"}}));
    const auto listBefore = StoredDocument("UserData.xml");

    // No unlisted "Child 1" appears: the listed current child keeps its place with a fresh document.
    MultiUserController& store = s.Start();
    EXPECT_EQ(store.CurrentActiveChildName, "Anna");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "Anna");
    EXPECT_TRUE(*StoredDocument("Anna.xml") == ChildTemplate());
    EXPECT_FALSE(fs::exists(s.data() / "Child 1.xml"));
    // The list is compared as a whole, so neither the order nor the active mark may change while
    // Anna's document is made anew.
    EXPECT_TRUE(*StoredDocument("UserData.xml") == *listBefore);
    EXPECT_EQ(s.loads + s.changes + s.visibleChanges, 0);
}

TEST(ProfileStoreStart, ComesUpAfterTheCentralControllerAndBeforeTheRest) {
    TestRuntime runtime;
    game::BuildMainScene();
    auto* init = engine::GameObject::Find("InitController")->GetComponent<InitController>();
    // Guards the two lookups below and makes sure that at least one more controller follows them.
    ASSERT_GE(init->AllController.size(), 3u);
    EXPECT_TRUE(init->AllController[0]->GetComponent<GameUIController>());
    EXPECT_TRUE(init->AllController[1]->GetComponent<MultiUserController>());
}

TEST(ProfileStoreRewards, EachSectionKeepsTheNewestFifty) {
    // Ties a section to the attribute that holds the reward's name and to the call that writes it.
    // Gifts take no slot, so a wrapper gives all three the same shape.
    struct Kind {
        const char* section;
        const char* nameAttribute;
        std::function<void(MultiUserController&, const std::string&)> write;
    };
    const Kind kinds[] = {
        {"StickersData", "StickerName", [](auto& s, const std::string& n) { s.OnWriteStickersData(n, "slot"); }},
        {"StampsData", "StampName", [](auto& s, const std::string& n) { s.OnWriteStampData(n, "slot"); }},
        {"GiftsData", "GiftName", [](auto& s, const std::string& n) { s.OnWriteGiftData(n); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.section);
        // The section name serves as suffix, so each kind starts with its own empty data folder.
        ProfileStore s({}, kind.section);
        MultiUserController& store = s.Start();
        EXPECT_FALSE(store.isGiveShowCaseCount());
        // One more than the limit: r1 to r51 are written, r1 falls out, and 50 records from r2 to
        // r51 remain in the order of writing.
        for (int i = 1; i <= 51; ++i)
            kind.write(store, "r" + std::to_string(i));
        EXPECT_TRUE(store.isEnableShowCase);
        EXPECT_TRUE(store.isGiveShowCaseCount());
        auto doc = StoredDocument("Child 1.xml");
        // The node points into the document above, which therefore has to live until the last
        // comparison.
        pugi::xml_node records = doc->Root().child(kind.section);
        EXPECT_EQ(engine::CountChildren(records), 50u);
        EXPECT_STREQ(records.first_child().attribute(kind.nameAttribute).value(), "r2");
        EXPECT_STREQ(records.last_child().attribute(kind.nameAttribute).value(), "r51");
        // Memory and file must hold the same 50 records, so the oldest one has to be dropped from
        // both.
        EXPECT_TRUE(engine::SameTree(records, store.getCurrentChildData(kind.section)));
    }
}

// A reward taken while the disk is slow: the record is queued and the frame goes on; the writes land in order,
// so the file ends with the last state.
TEST(ProfileStoreRewards, TakingARewardQueuesTheWriteOffTheMainThread) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    game::FileWriter* saves = game::FileWriter::Current();
    ASSERT_NE(saves, nullptr);
    std::promise<void> release;
    // A shared future can be copied into the queued job, which a plain future could not.
    std::shared_future<void> released = release.get_future().share();
    // Occupies the writer until the promise is fulfilled, so the saves queued below have to line
    // up behind it. Should an assertion end the test early, the promise is destroyed before the
    // store is, and that ends the wait too.
    saves->Queue({}, "a stalled disk", [released] {
        released.wait();
        return engine::Status::Ok();
    });
    store.OnWriteStickersData("7", "slot1");
    store.OnWriteGiftData("30");
    EXPECT_TRUE(saves->pending());
    // Reads the file directly. The usual helper waits for the queue to empty, and here it would
    // wait for ever, because the release comes further down.
    auto stillOld = game::XMLParser::ParseXML("Child 1.xml", Location::PersistantResource, true);
    ASSERT_TRUE(stillOld);
    EXPECT_FALSE(stillOld->Root().child("StickersData").first_child());  // nothing written on this thread

    // Must come before the next read, which cannot return while the writer is blocked.
    release.set_value();
    auto doc = StoredDocument("Child 1.xml");  // waits for the writer to drain
    ASSERT_TRUE(doc);
    EXPECT_FALSE(saves->pending());
    // Both records are in the file, so neither of the two queued saves was lost or overwritten by
    // an older state.
    EXPECT_STREQ(doc->Root().child("StickersData").first_child().attribute("StickerName").value(), "7");
    EXPECT_STREQ(doc->Root().child("GiftsData").first_child().attribute("GiftName").value(), "30");
}

TEST(ProfileStoreRewards, RecordsKeepTheirAttributesInOrder) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    store.OnWriteStickersData("star", "slot3");
    store.OnWriteStampData("moon", "slot1");
    pugi::xml_node sticker = store.getCurrentChildData("StickersData").first_child();
    EXPECT_STREQ(sticker.name(), "Sticker");
    // The order of attributes is part of the stored format: the reward's name first, its slot
    // last.
    EXPECT_STREQ(sticker.first_attribute().name(), "StickerName");
    EXPECT_STREQ(sticker.first_attribute().value(), "star");
    EXPECT_STREQ(sticker.last_attribute().name(), "StickerParentName");
    EXPECT_STREQ(store.getCurrentChildData("StampsData").first_child().attribute("StampParentName").value(), "slot1");
    // An unknown section gives an empty node, which callers can test; it is not created by asking
    // for it.
    EXPECT_FALSE(store.getCurrentChildData("NoSuchSection"));
}

TEST(ProfileStoreChildren, DeletingTheCurrentChildMakesTheOldestCurrent) {
    ProfileStore s;
    // The list order is the order of age, so A is the oldest, and C, the current one, is the child
    // to delete.
    StoreList({"A", "B", "C"}, "C");
    for (const char* name : {"A", "B", "C"})
        StoreDocument(std::string(name) + ".xml", ChildXml({}));
    MultiUserController& store = s.Start();
    s.ResetCounts();

    store.OnDeleteXml("C");
    EXPECT_EQ(store.CurrentActiveChildName, "A");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "A");
    // One change comes from switching to A and one from the deletion. Only the switch loads a
    // document, hence the single load below.
    EXPECT_EQ(s.changes, 2);
    EXPECT_EQ(s.loads, 1);
    EXPECT_FALSE(fs::exists(s.data() / "C.xml"));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B"}));
    // The active mark has to move to A in the list as well as in the preference.
    EXPECT_STREQ(StoredDocument("UserData.xml")->Root().first_child().attribute("IsActive").value(), "true");
}

TEST(ProfileStoreChildren, DeletingAnotherChildKeepsTheCurrentOne) {
    ProfileStore s;
    StoreList({"A", "B"}, "B");
    // A is listed but has no document, so the deletion also has to cope with a file that is not
    // there.
    StoreDocument("B.xml", ChildXml({}));
    MultiUserController& store = s.Start();
    s.ResetCounts();
    store.OnDeleteXml("A");
    EXPECT_EQ(store.CurrentActiveChildName, "B");
    // Just the deletion itself: the current child stays, so there is no switch and nothing to
    // load.
    EXPECT_EQ(s.changes, 1);
    EXPECT_EQ(s.loads, 0);
}

TEST(ProfileStoreChildren, RenamingTheCurrentChildMovesContentAndPreference) {
    ProfileStore s;
    StoreList({"Anna"}, "Anna");
    StoreDocument("Anna.xml",
                  ChildXml({{"isMusicEnabled", "1"}}, "<Sticker StickerName=\"star\" StickerParentName=\"s\"/>"));
    // Taken before the start, so it holds the content as it was before the store could touch it.
    const auto before = StoredDocument("Anna.xml");
    MultiUserController& store = s.Start();
    s.ResetCounts();

    // The new name comes first and the old one second; swapping the two would ask for a child that
    // does not exist.
    store.OnEditUserDetails("Ann", "Anna");
    ASSERT_TRUE(StoredDocument("Ann.xml"));
    // The whole tree moved, with the switched-on music and the sticker, not a fresh template under
    // the new name.
    EXPECT_TRUE(*StoredDocument("Ann.xml") == *before);
    EXPECT_FALSE(fs::exists(s.data() / "Anna.xml"));
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentActiveChild), "Ann");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(store.GetCurrentChildValueInt("isMusicEnabled"), 1);
    EXPECT_EQ(s.changes, 2);  // the switch to the new name, then the rename
}

TEST(ProfileStoreChildren, RenamingAnotherChildKeepsTheCurrentOne) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    store.OnAddNewUser("Anna", false);
    s.ResetCounts();
    store.OnEditUserDetails("Ann", "Anna");
    EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    // The renamed child keeps its place in the list, which matters because that order decides who
    // becomes current after a deletion.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Child 1", "Ann"}));
    EXPECT_EQ(s.changes, 1);
    EXPECT_EQ(s.loads, 0);
}

TEST(ProfileStoreChildren, AddingMakesTheChildCurrentOnlyWhenAsked) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    s.ResetCounts();
    store.OnAddNewUser("Anna", false);
    EXPECT_EQ(store.CurrentActiveChildName, "Child 1");
    // The document comes before the list names the child, so no listed child is ever without one.
    EXPECT_TRUE(*StoredDocument("Anna.xml") == ChildTemplate());
    // Adding a child without making it current raises no event, not even a change.
    EXPECT_EQ(s.loads + s.changes + s.visibleChanges, 0);

    store.OnAddNewUser("Ben", true);
    EXPECT_EQ(store.CurrentActiveChildName, "Ben");
    EXPECT_TRUE(*StoredDocument("Ben.xml") == ChildTemplate());
    EXPECT_EQ(s.loads, 1);
    EXPECT_EQ(s.changes, 1);
    EXPECT_EQ(s.visibleChanges, 1);
    auto list = StoredDocument("UserData.xml");
    std::vector<std::string> active;
    for (pugi::xml_node e : list->Root().children("StudentName"))
        active.push_back(e.attribute("IsActive").value());
    // In list order Child 1, Anna, Ben. The mark has to leave the former current child, so that
    // one entry alone is active.
    EXPECT_EQ(active, (std::vector<std::string>{"false", "false", "true"}));
    EXPECT_EQ(store.CheckUsersCount(), 3);
}

TEST(ProfileStoreChildren, SwitchEventsSeeTheStepTheyAreRaisedAt) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    store.OnAddNewUser("Anna", false);
    // Declared before the subscription that writes to it, so it is destroyed after the
    // subscription ends.
    std::string currentAtLoad;
    engine::Subscription load(MultiUserController::onLoadChildData,
                              [&] { currentAtLoad = MultiUserController::Instance->CurrentActiveChildName; });
    store.SetCurrentActiveChild("Anna", true);
    // The load event is raised before the name changes: its listeners still see the child being
    // left, and the new name is in place once the call returns.
    EXPECT_EQ(currentAtLoad, "Child 1");
    EXPECT_EQ(store.CurrentActiveChildName, "Anna");
}

TEST(ProfileStoreChildren, NameLookupIgnoresLetterCase) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    EXPECT_TRUE(store.IsStudentAddAlready("child 1"));
    EXPECT_TRUE(store.IsStudentAddAlready("CHILD 1"));
    EXPECT_FALSE(store.IsStudentAddAlready("Child 2"));
}

TEST(ProfileStoreValues, ReadsAsDecimalNumbers) {
    ProfileStore s;
    StoreList({"Anna"}, "Anna");
    // The text must be a number as a whole. Spaces around it are allowed, so " 7 " gives 7, but
    // "12x" gives 0 and not 12. 99999999999 does not fit an int and gives 0, not a clipped or
    // wrapped value.
    StoreDocument("Anna.xml", ChildXml({{"one", "1"},
                                        {"word", "abc"},
                                        {"padded", " 7 "},
                                        {"tail", "12x"},
                                        {"negative", "-3"},
                                        {"huge", "99999999999"},
                                        {"empty", ""}}));
    MultiUserController& store = s.Start();
    const std::pair<const char*, int> cases[] = {{"one", 1},       {"word", 0}, {"padded", 7}, {"tail", 0},
                                                 {"negative", -3}, {"huge", 0}, {"empty", 0},  {"missing", 0}};
    for (auto [key, value] : cases)
        EXPECT_EQ(store.GetCurrentChildValueInt(key), value) << key;
    // With no document loaded every key reads as 1, even "missing", which read as 0 a moment ago.
    // Callers thus see switches as on when there is nothing to read.
    store.xdoc_currentUser.reset();
    EXPECT_EQ(store.GetCurrentChildValueInt("one"), 1);
    EXPECT_EQ(store.GetCurrentChildValueInt("missing"), 1);
}

TEST(ProfileStoreValues, SettingAMissingKeyLeavesItMissingAndStillSaves) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    // The last argument decides about saving. Without it the file keeps its old "0" while memory
    // already holds "1".
    store.SetCurrentChildValue("isMusicEnabled", "1", false);  // changed in memory only
    EXPECT_EQ(StoredValue("Child 1", "isMusicEnabled"), "0");
    // The unknown key is not added, but the save still happens and writes the whole document. It
    // carries the earlier music change to the file with it.
    store.SetCurrentChildValue("isNoSuchKey", "1", true);
    EXPECT_FALSE(StoredValue("Child 1", "isNoSuchKey"));
    EXPECT_EQ(StoredValue("Child 1", "isMusicEnabled"), "1");
}

TEST(ProfileStoreValues, ModeValueRecomputesTheShowcaseAndRaisesTheModeEvent) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    s.ResetCounts();
    store.SetCurrentChildModeValue("isModePixelColor", "1", true);
    EXPECT_EQ(StoredValue("Child 1", "isModePixelColor"), "1");
    // A mode switch raises the visibility event alone; the general change event, checked below,
    // has to stay silent.
    EXPECT_EQ(s.visibleChanges, 1);
    EXPECT_EQ(s.changes, 0);
}

TEST(ProfileStoreValues, KeysAreAddedOnlyWhereMissing) {
    ProfileStore s;
    // Four cases in one list: Anna is current and has the key, Ben lacks it, Cara has it, and
    // Dan's document cannot be read.
    StoreList({"Anna", "Ben", "Cara", "Dan"}, "Anna");
    StoreDocument("Anna.xml", ChildXml({{"isShop", "0"}}));
    StoreDocument("Ben.xml", ChildXml({}));
    StoreDocument("Cara.xml", ChildXml({{"isShop", "0"}}));
    ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "Dan.xml", "QUJDRA=="));  // does not decrypt
    MultiUserController& store = s.Start();

    // Anna already has the key, so her "0" stays, while the next call adds a key she lacks. The
    // third does the same for the other children: Ben gets "1" and Cara keeps "0".
    store.onCurrentChildUpdateData("isShop", "1", true);
    store.onCurrentChildUpdateData("isYotube", "1", true);
    store.onOtherChildUpdateData("isShop", "1");
    EXPECT_EQ(StoredValue("Anna", "isShop"), "0");
    EXPECT_EQ(StoredValue("Anna", "isYotube"), "1");
    EXPECT_EQ(StoredValue("Ben", "isShop"), "1");
    EXPECT_EQ(StoredValue("Cara", "isShop"), "0");
    EXPECT_EQ(StoredKeyCount("Cara", "isShop"), 1u);  // never a second element of one key
    EXPECT_FALSE(fs::exists(s.data() / "Dan.xml"));   // the unreadable document was kept aside, not rewritten

    // The opposite rule: these two calls change a key where it exists and never add it. Anna
    // therefore gains no new key, while Ben's "1" and Cara's "0" both become "5".
    store.onCurrentChildUpdateExistingPref("isMissing", "1", true);
    store.onOtherChildUpdateExistingPref("isShop", "5");
    EXPECT_FALSE(StoredValue("Anna", "isMissing"));
    EXPECT_EQ(StoredValue("Ben", "isShop"), "5");
    EXPECT_EQ(StoredValue("Cara", "isShop"), "5");
    EXPECT_EQ(StoredValue("Anna", "isShop"), "0");  // the current child is not among the others
}

TEST(ProfileStoreValues, AKeyThatIsNoElementNameIsRefused) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    // The key becomes an XML element's name, so a space or an angle bracket in it would produce a
    // document that cannot be parsed again. The whole document must stay as it was, although
    // saving was asked for.
    store.onCurrentChildUpdateData("bad key", "1", true);
    store.onCurrentChildUpdateData("<x>", "1", true);
    EXPECT_TRUE(*StoredDocument("Child 1.xml") == ChildTemplate());
}

TEST(ProfileStoreRoom, FirstRoomArrivalGivesEveryChildTheSwitchOnce) {
    ProfileStore s;
    StoreList({"Anna", "Ben"}, "Anna");
    StoreDocument("Anna.xml", ChildXml({}));
    StoreDocument("Ben.xml", ChildXml({}));
    engine::GameObject& menuObject = engine::GameObject::Create("MainScreen");
    auto& menu = menuObject.AddComponent<MainScreen>();
    engine::GameObject& button = engine::GameObject::Create("BtnZumpoRoom");
    // Starts hidden, so that seeing it active later proves the arrival of the room showed it.
    button.SetActive(false);
    menu.BtnZumpoRoom = &button;
    s.Start();

    // Plays the end of a download: it builds a request with the given name and status and raises
    // the same event the downloader's listeners wait for, without loading anything.
    auto finish = [](const std::string& name, MyAssetBundleStatus status) {
        auto request = std::make_shared<AssetInfo>(name);
        request->Status = status;
        AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(request);
    };
    // Neither a failed download of the right bundle nor a finished one with a similar name may
    // count as the room's arrival.
    finish(AssetBundleManager::ZumpoRoomRevampBundle, MyAssetBundleStatus::Error);
    finish("zumporoomrewamp_old", MyAssetBundleStatus::Downloaded);
    EXPECT_FALSE(StoredValue("Anna", "iszumpoRoom"));
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsZumpoRoomAvilable), 0);

    finish(AssetBundleManager::ZumpoRoomRevampBundle, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(StoredValue("Anna", "iszumpoRoom"), "1");
    EXPECT_EQ(StoredValue("Ben", "iszumpoRoom"), "1");
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsZumpoRoomAvilable), 1);

    // Takes back what the first arrival did, in Ben's document and on the button. If the second
    // arrival repeated its work, both would change again.
    StoreDocument("Ben.xml", ChildXml({}));
    button.SetActive(false);
    finish(AssetBundleManager::ZumpoRoomRevampBundle, MyAssetBundleStatus::Downloaded);
    EXPECT_FALSE(StoredValue("Ben", "iszumpoRoom"));
    EXPECT_FALSE(button.activeSelf());
}

TEST(ProfileStoreRoom, ADisabledStoreDoesNotListen) {
    ProfileStore s;
    MultiUserController& store = s.Start();
    // Switching the object off must end its subscription; the finished download that follows would
    // otherwise set the preference to 1.
    store.gameObject().SetActive(false);
    auto request = std::make_shared<AssetInfo>(AssetBundleManager::ZumpoRoomRevampBundle);
    request->Status = MyAssetBundleStatus::Downloaded;
    AssetBundleDownloader::OnDownloadedAssetBundle.Invoke(request);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsZumpoRoomAvilable), 0);
}

TEST(ProfileStoreDevice, AnswersFollowTheSdkLevelReleaseAndCarDisplay) {
    // One device and the answers expected from it: the SDK level, the release text and the two car
    // flags go in, and rating, sharing and video come out.
    struct Case {
        int sdk;
        const char* release;
        bool androidAuto, automotive;
        bool rating, sharing;
        int video;
    };
    // Rating needs level 24 and no car display; sharing depends on the car display alone, so it
    // stays on at level 23. Video ignores the car but looks at both level and release: " 4.4.2 "
    // turns it off even at level 30, while an empty release leaves the level to decide.
    const Case cases[] = {
        {34, "14", false, false, true, true, 1},   {24, "7.0", false, false, true, true, 1},
        {23, "6.0", false, false, false, true, 0}, {30, " 4.4.2 ", false, false, true, true, 0},
        {30, "", false, false, true, true, 1},     {34, "14", true, false, false, false, 1},
        {34, "14", false, true, false, false, 1},  {23, "6.0", true, false, false, false, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row));
        engine::RuntimeOptions options;
        options.device.sdkLevel = c.sdk;
        options.device.release = c.release;
        // Raises the row number after using it, so the trace above and this folder suffix carry
        // the same number.
        ProfileStore s(options, std::to_string(row++));
        // Set before the start, so the flags are already in place when the store works out its
        // answers.
        AndroidAutoDetection::isRunningOnAndroidAuto = c.androidAuto;
        AndroidAutoDetection::isRunningOnAutomotiveOS = c.automotive;
        MultiUserController& store = s.Start();
        EXPECT_EQ(store.CurrentAPIVersion, c.sdk);
        // The release text comes back unchanged, with the spaces of " 4.4.2 " still around it.
        EXPECT_EQ(store.getSDKVersionString().value_or(""), c.release);
        EXPECT_EQ(store.IsRateUsFlowEnable(), c.rating);
        EXPECT_EQ(store.IsNativeShareEnable(), c.sharing);
        EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsDeviceSupportVideo, -1), c.video);
        // The flags are static and outlive the store, so they would carry over into the next row
        // and into later tests.
        AndroidAutoDetection::isRunningOnAndroidAuto = false;
        AndroidAutoDetection::isRunningOnAutomotiveOS = false;
    }
}

}  // namespace
