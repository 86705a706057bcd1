// The upgrade from stored data versions to the current one: one row per stored version, each in a runtime of its
// own with two children, Anna (current) and Ben, unless the row sets up its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/profiles/ProfileStoreTestSupport.h"
#include "game/flow/PreferenceKeys.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"

namespace {

using namespace testsupport;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Log lines with their level, and the stored data version at the moment each line was written.
class LogLines {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
        int versionThen;
    };
    LogLines() {
        // The sink captures this object by address, so the object has to stay where it is for as
        // long as the sink is registered.
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            // The lock keeps the list whole when lines are logged from more than one thread, as
            // the file writer has work of its own to do beside the main thread.
            std::lock_guard lock(mutex_);
            // The version is read while the line is being logged, which lets a row prove that a
            // step ran before the new version was stored. A missing key reads as -1, which no row
            // uses as its version.
            lines_.push_back(
                {level, std::string(text), PlayerPrefs::GetInt(game::prefs::kLastVersionForUpdateXML, -1)});
        });
    }
    // Unregistering comes first, while the mutex and the list still exist; a line logged after
    // that no longer reaches this object.
    ~LogLines() { engine::Log::RemoveSink(id_); }
    // Compares the whole text, not a part of it, and returns copies, so the result stays valid
    // while further lines arrive.
    std::vector<Line> Matching(const std::string& text) const {
        std::lock_guard lock(mutex_);
        std::vector<Line> found;
        for (const Line& line : lines_)
            if (line.text == text)
                found.push_back(line);
        return found;
    }

  private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// Writes the list and both documents straight to the data folder, before the store starts. The
// arguments are the values each document begins with; with none given, a key found later was added
// by the upgrade.
void Children(const KeyValues& anna = {}, const KeyValues& ben = {}) {
    StoreList({"Anna", "Ben"}, "Anna");
    StoreDocument("Anna.xml", ChildXml(anna));
    StoreDocument("Ben.xml", ChildXml(ben));
}

// A file whose modification time is `seconds` after 1970 (UTC).
void FileDatedAt(const fs::path& file, std::int64_t seconds) {
    // The file has to be written before its time is set, since writing would move the time to now.
    // A failed assertion leaves only this helper, and the calling row goes on.
    ASSERT_TRUE(engine::WriteFileAtomic(file, "png"));
    // The first entry is the access time and the second the modification time; both get the same
    // whole second.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

void SavedPicturesOfTheDamagedRelease(ProfileStore& s) {
    constexpr std::int64_t kInsideTheWindow = 1759017600;  // 2025-09-28 UTC
    FileDatedAt(s.data() / "Saves" / "120.png", kInsideTheWindow);
    FileDatedAt(s.data() / "Saves" / "50.png", kInsideTheWindow);
    engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
}

std::size_t PixelLogLines(const LogLines& log) {
    std::size_t count = 0;
    for (const auto& line : log.Matching("Pixel images update"))
        count += line.level == engine::LogLevel::Error;
    return count;
}

// One upgrade case. The setup fills the data folder and preferences before the store starts, and
// the check looks at what the start left behind. Both are plain functions, so a failed assertion
// inside one ends that function and not the whole test.
struct Row {
    const char* name;
    int stored;
    std::function<void(ProfileStore&)> setup;
    std::function<void(ProfileStore&, const LogLines&)> check;
    bool offline = false;
};

const Row kRows[] = {
    {"44: only the version is written again", 44,
     [](ProfileStore&) {
         Children();
         // The last step would set this to 1, as the row for version 43 shows, so a surviving 5
         // proves that the step did not run.
         PlayerPrefs::SetInt(game::prefs::kIsNumberShow, 5);
         PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_fr");
     },
     [](ProfileStore&, const LogLines& log) {
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNumberShow), 5);
         // A voice bundle is stored, so this key would exist if the language step had run.
         EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kSelectedLanguageForDownload));
         // Compares whole trees, so a key added, changed or dropped in the other child's document
         // would show up here.
         EXPECT_TRUE(*StoredDocument("Ben.xml") == *engine::XmlDocument::Parse(ChildXml({})));
         EXPECT_EQ(PixelLogLines(log), 0u);
     }},
    {"50: above the current version runs nothing", 50,
     [](ProfileStore&) {
         Children();
         // The 5 must survive as in the row above. The version itself does not: the test expects
         // 50 to be replaced by the current 44, so a too-high number is brought back down without
         // running a step.
         PlayerPrefs::SetInt(game::prefs::kIsNumberShow, 5);
     },
     [](ProfileStore&, const LogLines&) { EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNumberShow), 5); }},
    {"43: the last step only, before the version", 43,
     [](ProfileStore&) {
         Children();
         PlayerPrefs::SetInt(game::prefs::kIsNumberShow, 5);
         // A marker the last step must leave alone; only the value above may change, from 5 to 1.
         PlayerPrefs::SetInt(game::prefs::kWaterWowAlertICon, 7);
     },
     [](ProfileStore&, const LogLines& log) {
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNumberShow), 1);
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kWaterWowAlertICon), 7);
         EXPECT_EQ(PixelLogLines(log), 1u);
         // Has to stop the check when the line is missing, because the next line reads the first
         // element.
         ASSERT_EQ(log.Matching("Pixel images update").size(), 1u);
         EXPECT_EQ(log.Matching("Pixel images update")[0].versionThen, 43);  // the version is written last
     }},
    {"39 without the progress document", 39,
     [](ProfileStore& s) {
         Children();
         // Two finished pictures, of which the upgrade may remove just Dino.png; Cat.png shows
         // that the folder is not emptied.
         ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "ColorByNumber" / "Dino.png", "png"));
         ASSERT_TRUE(engine::WriteFileAtomic(s.data() / "ColorByNumber" / "Cat.png", "png"));
         PlayerPrefs::SetInt(game::prefs::kOpenColorRainMode, 1);
         PlayerPrefs::SetInt(game::prefs::kShowNewColorsAndStickersPopup, 1);
         // All three switches start at 1. Two must drop to 0, while this one belongs to an earlier
         // step and has to keep its 1.
         PlayerPrefs::SetInt(game::prefs::kPaintModeBadgeAlertICon, 1);
     },
     [](ProfileStore& s, const LogLines& log) {
         EXPECT_FALSE(fs::exists(s.data() / "ColorByNumber" / "Dino.png"));
         EXPECT_TRUE(fs::exists(s.data() / "ColorByNumber" / "Cat.png"));
         EXPECT_EQ(StoredValue("Anna", "isModeColorRain"), "0");
         EXPECT_EQ(StoredValue("Ben", "isModeColorRain"), "0");
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kOpenColorRainMode), 0);
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kShowNewColorsAndStickersPopup), 0);  // step 40
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kPaintModeBadgeAlertICon), 1);        // step 38 did not run
         // Both lines end in 39, the version stored at the start, although step 40 has run before
         // step 41 logs its line. Exactly one of each shows that no step runs twice.
         EXPECT_EQ(log.Matching("GetLastStoreXMLUpdateVersion 40 > : 39").size(), 1u);
         EXPECT_EQ(log.Matching("GetLastStoreXMLUpdateVersion 41 > : 39").size(), 1u);
         EXPECT_EQ(PixelLogLines(log), 1u);
         // With no progress document to edit, the upgrade must not create an empty one.
         EXPECT_FALSE(fs::exists(s.data() / "UserNumericModeProgress.xml"));
     }},
    {"39 with the progress document", 39,
     [](ProfileStore&) {
         Children();
         // Three entries test the match: "DINO" inside the pack must go although its case differs,
         // "Cat" inside the pack stays, and "dino" directly under the root stays because it lies
         // outside a pack.
         StoreDocument(
             "UserNumericModeProgress.xml",
             "<Progress><Pack><ImageData ImageName=\"DINO\" DestoryNumber=\"3\"/><ImageData ImageName=\"Cat\"/>"
             "</Pack><ImageData ImageName=\"dino\"/></Progress>");
     },
     [](ProfileStore& s, const LogLines&) {
         auto doc = StoredDocument("UserNumericModeProgress.xml");
         ASSERT_TRUE(doc);
         EXPECT_TRUE(*doc == *engine::XmlDocument::Parse(
                                 "<Progress><Pack><ImageData ImageName=\"Cat\"/></Pack><ImageData ImageName=\"dino\"/>"
                                 "</Progress>"));
         // Plain XML would begin with an angle bracket, so this shows that the edited document was
         // written back in its encrypted form.
         EXPECT_NE(engine::ReadFileText(s.data() / "UserNumericModeProgress.xml")->front(), '<');
     }},
    {"32: the damaged pictures go, then 33 on", 32,
     [](ProfileStore& s) {
         Children();
         SavedPicturesOfTheDamagedRelease(s);
         // Any value other than 0 would do; the check needs to see it reset.
         PlayerPrefs::SetInt(game::prefs::kNewImageBundle1, 5);
     },
     [](ProfileStore& s, const LogLines& log) {
         EXPECT_FALSE(fs::exists(s.data() / "Saves" / "120.png"));
         EXPECT_TRUE(fs::exists(s.data() / "Saves" / "50.png"));
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kNewImageBundle1), 0);  // step 34
         EXPECT_EQ(PixelLogLines(log), 2u);                                 // steps 33 and 43
     }},
    {"31: step 31, then 33 on, the pictures stay", 31,
     [](ProfileStore& s) {
         Children();
         SavedPicturesOfTheDamagedRelease(s);
         PlayerPrefs::SetInt(game::prefs::kIsNewColorsPopupOpen, 1);
     },
     [](ProfileStore& s, const LogLines& log) {
         // The same pictures as in the row for 32, but here they survive. The clean-up belongs to
         // stored version 32 itself and not to every version below it.
         EXPECT_TRUE(fs::exists(s.data() / "Saves" / "120.png"));
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewColorsPopupOpen), 0);  // step 35
         EXPECT_EQ(PixelLogLines(log), 2u);
     }},
    {"20 with the main menu: the new-room badge", 20,
     [](ProfileStore&) {
         Children();
         auto& menu = engine::GameObject::Create("MainScreen").AddComponent<MainScreen>();
         engine::GameObject& badge = engine::GameObject::Create("AlertIConZumpoRoom");
         // The badge starts hidden, so finding it active afterwards can only come from the start
         // that follows.
         badge.SetActive(false);
         menu.AlertIConZumpoRoom = &badge;
         // Both switches start at 1 because a missing key also reads as 0, and the reset would
         // otherwise not be visible.
         PlayerPrefs::SetInt(game::prefs::kIsNewZumpoRoomAvilable, 1);
         PlayerPrefs::SetInt(game::prefs::kIsnewZumpoRoomOpened, 1);
     },
     [](ProfileStore&, const LogLines&) {
         EXPECT_TRUE(engine::GameObject::Find("AlertIConZumpoRoom")->activeSelf());
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable), 0);  // step 21
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsnewZumpoRoomOpened), 0);
     }},
    {"11: the downloaded-pack key moves", 11,
     [](ProfileStore&) {
         Children();
         PlayerPrefs::SetInt(game::prefs::kImagesbundle1, 1);
     },
     [](ProfileStore&, const LogLines&) {
         // The old key held 1 for pack 1. Its pack number now stands in the list as text, and the
         // old key is removed so that the pack is not recorded in two places.
         EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kDownloadedImageBundlesList), "1");
         EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kImagesbundle1));
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsToyEventBackground), 2);  // step 12
     }},
    {"10: every child gets the room switch", 10, [](ProfileStore&) { Children(); },
     [](ProfileStore&, const LogLines&) {
         EXPECT_EQ(StoredValue("Anna", "iszumpoRoom"), "1");
         // Ben is not the current child, so this proves that the step reaches the documents of the
         // other children as well.
         EXPECT_EQ(StoredValue("Ben", "iszumpoRoom"), "1");
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kSettingPanelLaunchCount), 1);
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kNextAutoStarPopUpLaunchCount), 2);
         EXPECT_EQ(StoredValue("Ben", "isModePixelColor"), "0");  // step 18
         EXPECT_FALSE(StoredValue("Ben", "isYotube"));            // step 6 did not run
     }},
    {"8: the seasonal button is hidden where the key exists", 8,
     [](ProfileStore&) {
         // Cara's document lacks the key. The step for version 8 changes 0 to 1 where the key
         // exists and must not add it, and the step that would have added it lies below the
         // starting version.
         StoreList({"Anna", "Ben", "Cara"}, "Anna");
         StoreDocument("Anna.xml", ChildXml({{"isModeEventBased", "0"}}));
         StoreDocument("Ben.xml", ChildXml({{"isModeEventBased", "0"}}));
         StoreDocument("Cara.xml", ChildXml({}));
     },
     [](ProfileStore&, const LogLines&) {
         EXPECT_EQ(StoredValue("Anna", "isModeEventBased"), "1");
         EXPECT_EQ(StoredValue("Ben", "isModeEventBased"), "1");
         EXPECT_FALSE(StoredValue("Cara", "isModeEventBased"));
     }},
    {"5 offline: a voice bundle neither English nor loaded falls back", 5,
     [](ProfileStore&) {
         // Anna already has the key with value 0 and Ben lacks it, so one start shows both sides
         // of the rule: an existing value is kept, a missing key is added with 1.
         Children({{"isShop", "0"}});
         PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_de");
     },
     [](ProfileStore&, const LogLines&) {
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsForceChangeToEnglishForMergeAsset), 1);
         // The code is the part after the underscore in capitals: "sound_de" gives "DE".
         EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "DE");
         EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "DE");
         EXPECT_EQ(StoredValue("Anna", "isShop"), "0");  // kept: the key existed
         EXPECT_EQ(StoredValue("Ben", "isShop"), "1");
         EXPECT_EQ(StoredValue("Ben", "isOurStory"), "1");
         EXPECT_EQ(StoredValue("Ben", "isYotube"), "1");
         EXPECT_EQ(StoredValue("Ben", "isModeEventBased"), "1");  // added by step 7, set by step 8
         // One element, not two: the later step has to change the one the earlier step added.
         EXPECT_EQ(StoredKeyCount("Ben", "isModeEventBased"), 1u);
     },
     true},
    {"5 offline with the English voice bundle", 5,
     [](ProfileStore&) {
         Children();
         // Offline as in the row above, but with the English bundle there is nothing to fall back
         // from, so the flag must not even exist.
         PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_en");
     },
     [](ProfileStore&, const LogLines&) {
         EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kIsForceChangeToEnglishForMergeAsset));
     },
     true},
    {"5 online", 5,
     [](ProfileStore&) {
         Children();
         // The same German bundle as in the first offline row; being online is the only
         // difference, and it is enough to leave the flag unset.
         PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_de");
     },
     [](ProfileStore&, const LogLines&) {
         EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kIsForceChangeToEnglishForMergeAsset));
     }},
    {"3: starts at step 4", 3,
     [](ProfileStore&) {
         Children();
         // The row for version 0 resets this counter to 0. A surviving 9 shows that starting from
         // 3 skips that step.
         PlayerPrefs::SetInt(game::prefs::kOurMissionAppLaunchCount, 9);
         PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_es");
     },
     [](ProfileStore&, const LogLines&) {
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kOurMissionAppLaunchCount), 9);
         // The voice language is still taken over from version 3, so this step lies above the
         // skipped ones.
         EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "ES");
         EXPECT_FALSE(StoredValue("Ben", "isModeLearnTable"));
     }},
    {"0: every step, the voice language twice", 0,
     [](ProfileStore&) {
         Children();
         PlayerPrefs::SetInt(game::prefs::kOurMissionAppLaunchCount, 9);
         PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_fr");
     },
     [](ProfileStore&, const LogLines&) {
         // The language steps run twice from version 0. The second run must give the same result
         // as the first.
         EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "FR");
         EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "FR");
         // The default of -1 separates a counter reset to 0 from one that was removed.
         EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kOurMissionAppLaunchCount, -1), 0);
         for (const char* child : {"Anna", "Ben"}) {
             EXPECT_EQ(StoredValue(child, "isModeLearnTable"), "0") << child;
             EXPECT_EQ(StoredValue(child, "isModeLearnTableHelp"), "0") << child;
             EXPECT_EQ(StoredValue(child, "isOurStory"), "1") << child;
             EXPECT_EQ(StoredValue(child, "isModeColorRain"), "0") << child;
         }
     }},
    {"0 without a voice bundle: the language keys stay", 0, [](ProfileStore&) { Children(); },
     [](ProfileStore&, const LogLines&) {
         EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kSelectedLanguageForDownload));
     }},
};

// Each row gets a fresh store, its own preparation, one start and then its checks. The two
// expectations in the loop hold for every row, whatever version it began with.
TEST(DataVersionUpgrade, RunsTheStepsFromTheStoredVersion) {
    int index = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        engine::RuntimeOptions options;
        options.device.network = row.offline ? "none" : "wifi";
        options.device.offline = row.offline;
        // The running number gives each row its own suffix, "-0", "-1" and so on, so files left by
        // one row cannot reach the next.
        ProfileStore s(options, "-" + std::to_string(index++));
        row.setup(s);
        // Stored after the preparation and before the start, since the start reads this number to
        // choose its steps.
        PlayerPrefs::SetInt(game::prefs::kLastVersionForUpdateXML, row.stored);
        // Created after the preparation, so it records the lines of the start alone. Being
        // declared after the store it is also destroyed first, while the preferences its sink
        // reads still exist.
        LogLines log;
        MultiUserController& store = s.Start();
        EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kLastVersionForUpdateXML),
                  MultiUserController::CurrentVersionForUpdateXML);
        // The name held in memory and the stored preference must agree after the upgrade, also in
        // the rows that rewrite the children's documents.
        EXPECT_EQ(store.CurrentActiveChildName, engine::PlayerPrefs::GetString(game::prefs::kCurrentActiveChild));
        row.check(s, log);
    }
}

}  // namespace
