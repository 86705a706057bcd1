// The start-up loader: the English pack on the first launch (stored at once, fetched first), nothing on later
// launches, the room bundle when it was loaded before, and the bundle-name table.
#include "game/content/LoadingSceneLoadAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/RegistryTestSupport.h"
#include "game/content/ZumpoRoomBundleManager.h"

namespace {

using engine::PlayerPrefs;

class StartupLoader : public testsupport::RegistryTest {
  protected:
    // The component sits on an active object and starts by itself as frames run, so each test has
    // to let time pass before it looks at the queue.
    LoadingSceneLoadAssets& StartLoader() {
        return engine::GameObject::Create("StartupLoader").AddComponent<LoadingSceneLoadAssets>();
    }
};

// Checks two things about the English request: when it is made, and that its priority outranks a
// request that was already waiting without stopping the one in progress.
TEST_F(StartupLoader, TheFirstLaunchStoresEnglishAtOnceAndFetchesItBeforeWaitingRequests) {
    // The first request takes the download slot at once, so the second has to wait behind it.
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_1"));  // being fetched
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_2"));  // waiting, priority 0
    StartLoader();
    // Stops short of the loader's 0.1 s delay, when nothing may be stored yet. The 0.07 s further
    // down brings the total to 0.12 s, just past it.
    runtime->RunFor(0.05);
    EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kOtherLanguageName));
    runtime->RunFor(0.07);
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kOtherLanguageName), "sound_en")
        << "0.1 s in, before the pack has arrived";
    ASSERT_EQ(queue->lstAssetPackDownloadQueue.size(), 3u);
    // English is added at the end of the list, so the list shows the order of arrival and not the
    // order of fetching. Its priority of 100 against 0 decides that.
    EXPECT_EQ(queue->lstAssetPackDownloadQueue[2]->Name, "sound_en");
    EXPECT_EQ(queue->lstAssetPackDownloadQueue[2]->downloadPriority, 100);
    EXPECT_EQ(queue->currentDownloadingBundle, "imagesbundle_1") << "a fetch in progress is not interrupted";

    // Finishing the first pack frees the slot, and English is asked for next although
    // imagesbundle_2 has waited longer.
    DeliverCurrent();
    EXPECT_EQ(packs->names(), (std::vector<std::string>{"imagesbundle_1", "sound_en"}));
}

TEST_F(StartupLoader, ALaterLaunchQueuesNothingEvenWhenEnglishNeverArrived) {
    // The stored name alone marks a later launch. No pack was delivered in this test, and still
    // none may be requested.
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_en");
    StartLoader();
    runtime->RunFor(0.5);
    EXPECT_TRUE(queue->lstAssetPackDownloadQueue.empty());
    EXPECT_TRUE(packs->packs.empty());
}

TEST_F(StartupLoader, TheRoomLoadedBeforeIsABackgroundRequestTheRoomLoaderJoins) {
    // Keeps the English request out, so the single entry expected below can only be the room.
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_en");
    PlayerPrefs::SetInt(game::prefs::kIsNewZumpoRoomAvilable, 1);
    StartLoader();
    // Past the 0.1 s after which the loader makes its requests.
    runtime->RunFor(0.15);
    ASSERT_EQ(queue->lstAssetPackDownloadQueue.size(), 1u);
    EXPECT_EQ(queue->lstAssetPackDownloadQueue[0]->Name, "zumporoomrewamp");
    EXPECT_TRUE(queue->lstAssetPackDownloadQueue[0]->isBackgroundDownload);

    engine::GameObject::Create("ZumpoRoomBundleManager").AddComponent<ZumpoRoomBundleManager>();
    // Gives the room manager time to make its own request for the same bundle, which must neither
    // reach the pack service nor add a second entry.
    runtime->RunFor(1.1);
    EXPECT_EQ(packs->names(), std::vector<std::string>{"zumporoomrewamp"}) << "the loader's request is ignored";
    EXPECT_EQ(queue->lstAssetPackDownloadQueue.size(), 1u);
    DeliverCurrent();
    // Counted after the delivery, because that may already have added answers; only the one from
    // the next call matters.
    const size_t answered = finished.size();
    // A coroutine runs up to its first wait as soon as it is started, and no frame passes before
    // the check, so the answer has to come within this call.
    ZumpoRoomBundleManager::Instance->StartCoroutine(ZumpoRoomBundleManager::Instance->LoadZumpoRoomBundle());
    EXPECT_EQ(finished.size(), answered + 1) << "a loaded room is answered at once";
    EXPECT_EQ(packs->packs.size(), 1u);
}

TEST_F(StartupLoader, TheBuiltInTableNamesSoundAndTheLowerCaseCodeOfEveryLocale) {
    // Fatal, since the rows are read through this pointer on the next line.
    ASSERT_TRUE(LoadingSceneLoadAssets::objLanguagesBundleNames);
    const auto& rows = LoadingSceneLoadAssets::objLanguagesBundleNames->Languages;
    LocaleManager& locales = StartLocales("EN");
    // The table may name more languages than the locale list offers, but not fewer.
    EXPECT_GE(rows.size(), locales.locales.size());
    for (const auto& row : rows) {
        std::string lower = row.LangCode;
        // The character is taken as unsigned because tolower is undefined for negative values.
        // ZHSI gives zhsi, so its bundle must be sound_zhsi.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(row.LangBundleName, "sound_" + lower) << row.LangCode;
    }
    // Upper and lower case codes must both find their row.
    EXPECT_EQ(locales.GetAssetBundleNameFromCountryCode("ZHSI"), "sound_zhsi");
    EXPECT_EQ(locales.GetAssetBundleNameFromCountryCode("iw"), "sound_iw");
    EXPECT_EQ(locales.GetAssetBundleNameFromCountryCode("FR"), "sound_fr");
}

// Reads tables from an empty scratch folder in place of the real resources, so a test sees only
// the rows it writes.
class BundleNameTable : public testsupport::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(scratch_.path());
        // The table is static and the test above finds one without reading any itself. It is
        // dropped after the base set-up, or the case without a table would still see the built-in
        // rows.
        LoadingSceneLoadAssets::objLanguagesBundleNames.reset();
    }
    void TearDown() override {
        // Undone in reverse order: the real root is back before the base class cleans up.
        engine::Resources::SetRoot(previous_);
        RegistryTest::TearDown();
    }
    void WriteTable(const std::string& xml) {
        // Does nothing when the folder exists, so a test can write a second table over the first.
        std::filesystem::create_directories(scratch_ / "DataFiles");
        ASSERT_TRUE(engine::WriteFileAtomic(scratch_ / "DataFiles" / "LanguagesBundleNames.xml", xml));
    }
    static void Read() {
        engine::GameObject& object = engine::GameObject::Create("Reader");
        // Switched off before the loader is added, so its start-up does not run and only the
        // parsing called here takes place.
        object.SetActive(false);
        object.AddComponent<LoadingSceneLoadAssets>().ParseLanguagesBundleNamesXML();
    }
    static std::string PackOf(const std::string& code) {
        // Asks through the locale manager, as the game does, so the tests cover the lookup and its
        // fallback as well as the parsing.
        return LocaleManager::Instance()->GetAssetBundleNameFromCountryCode(code);
    }

    testsupport::ScratchFolder scratch_{"tables"};
    std::filesystem::path previous_;
};

TEST_F(BundleNameTable, RowsAreMatchedByCodeIgnoringCaseFirstRowWinning) {
    WriteTable(R"(<LanguagesBundleNames>
      <Language LangName="Chinese" LangCode="ZHSI" LangBundleName="sound_zhsi" AWSBundleName="zh"/>
      <Language LangName="German" LangCode="DE" LangBundleName="sound_de"/>
      <Language LangName="German again" LangCode="de" LangBundleName="sound_de2"/>
      <Language LangName="No code" LangBundleName="sound_none"/>
    </LanguagesBundleNames>)");
    Read();
    ASSERT_TRUE(LoadingSceneLoadAssets::objLanguagesBundleNames);
    const auto& rows = LoadingSceneLoadAssets::objLanguagesBundleNames->Languages;
    // The row without a code is kept too; reading does not filter, and a missing attribute becomes
    // an empty string.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].AWSBundleName, "zh");
    EXPECT_EQ(rows[1].AWSBundleName, "") << "a missing attribute reads as empty";
    EXPECT_EQ(PackOf("ZHsi"), "sound_zhsi");
    // De matches both the DE and the de row when case is ignored, and the earlier one supplies the
    // answer.
    EXPECT_EQ(PackOf("De"), "sound_de");
    // A code without a row falls back to the English pack and not to an empty name.
    EXPECT_EQ(PackOf("FR"), "sound_en") << "no row";
}

TEST_F(BundleNameTable, WithoutATableEveryCodeMapsToEnglish) {
    Read();  // no table in the resources
    // With no file to read the pointer stays null, and the lookups below have to cope with that.
    EXPECT_FALSE(LoadingSceneLoadAssets::objLanguagesBundleNames);
    for (const char* code : {"FR", "DE", "ZHsi", "AR", "EN"})
        EXPECT_EQ(PackOf(code), "sound_en") << code;
}

// A failed read must not replace the table with an empty or partial one, or every language would
// fall back to English.
TEST_F(BundleNameTable, AnUnreadableTableLeavesTheOneReadBefore) {
    WriteTable(R"(<LanguagesBundleNames><Language LangCode="FR" LangBundleName="sound_fr"/></LanguagesBundleNames>)");
    Read();
    WriteTable("<LanguagesBundleNames><Language");
    // Capturing begins after the good read, so the message found can only come from the broken
    // one.
    engine::LogCapture log;
    Read();
    EXPECT_TRUE(log.Contains("LanguagesBundleNames"));
    // The first table's row still answers; with that table lost this would be sound_en.
    EXPECT_EQ(PackOf("fr"), "sound_fr");
}

}  // namespace
