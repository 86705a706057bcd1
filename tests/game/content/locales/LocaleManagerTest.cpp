// The locale manager: start-up language, background table fill and its single main-thread event, lookups,
// device-language detection, the other-language cache and failed changes.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Preferences.h"
#include "game/content/LoadingSceneLoadAssets.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "tests/game/content/LocaleTestSupport.h"

using game::LocaleTextTable;

namespace {

using testsupport::LocaleTest;

// Counts locale-changed events and where they ran.
struct EventLog {
    // The handler captures `this`, so a log must stay where it was built; a copy or a move would
    // leave the handler writing to the old object.
    EventLog()
        : subscription(LocaleManager::OnLocaleChangedEvent, [this](const Locale& locale) {
              codes.push_back(locale.languageLocale);
              onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
          }) {}
    std::vector<std::string> codes;
    // Taken from the thread that builds the log, so a log has to be created on the test's main
    // thread for the comparison to mean anything.
    std::thread::id mainThread = std::this_thread::get_id();
    // Once false it stays false, so a single event on another thread is enough to fail the check,
    // however many correct ones follow.
    bool onMainThread = true;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the
    // handler is connected only while the fields it writes to exist.
    engine::Subscription subscription;
};

TEST_F(LocaleTest, LookupsAreEmptyWhileTheTableFillsThenOneEventArrivesOnTheMainThread) {
    Runtime();
    // The log subscribes before the table is awaited, so the start-up event is counted as well.
    EventLog events;
    LocaleManager& manager = *LocaleManager::Instance();
    ASSERT_NE(manager.currentLocale, nullptr);
    EXPECT_EQ(manager.currentLocale->languageLocale, "EN");
    // No frame has run since the manager was fetched. The locale is already set, but its table is
    // still being filled in the background.
    EXPECT_TRUE(manager.isLoading());
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "");
    WaitForTable(manager);
    EXPECT_EQ(events.codes, std::vector<std::string>{"EN"});
    EXPECT_TRUE(events.onMainThread);
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "Hello");

    // The change has two stages: the current locale switches within the call, while the new table
    // and the event follow once the load is done.
    manager.ChangeLocale("AR");
    EXPECT_EQ(manager.currentLocale->languageLocale, "AR");
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "") << "the old table is emptied while the new one fills";
    WaitForTable(manager);
    EXPECT_EQ(events.codes, (std::vector<std::string>{"EN", "AR"}));
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "مرحبا بكم");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kCurrentLocaleCode), "AR");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreenLocale), "AR");
    // Shaping replaces Arabic letters by their joined forms, so the saved text must differ from
    // the plain one. Only the difference and a non-empty result are checked, not the exact forms.
    EXPECT_NE(engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreen), "جار التحميل") << "shaped for Arabic";
    EXPECT_FALSE(engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreen).empty());

    ChangeAndWait(manager, "IW");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreen), "טוען") << "Hebrew is saved unshaped";
}

TEST_F(LocaleTest, TableLookupsFollowTheFileOrder) {
    // StartManager returns with the table filled, so lookups can follow at once and a log created
    // after it does not see the start-up event.
    LocaleManager& manager = StartManager();
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "Hello") << "a duplicated id yields its first text";
    // The marker comes back as it is. A caller that shows the text has to deal with "@" itself.
    EXPECT_EQ(manager.GetTextFromID("txt_empty"), "@") << "lookups keep the empty-text marker";
    EXPECT_EQ(manager.GetTextFromID(""), "");
    EXPECT_EQ(manager.GetTextFromID("txt_missing"), "");
    EXPECT_EQ(manager.GetIDFromText(""), "");
    EXPECT_EQ(manager.GetIDFromText("Same"), "txt_same");
    EXPECT_EQ(manager.GetIDFromText("nothing like it"), "");
    // The list holds a placeholder followed by its replacement. One pair fills both places in the
    // text, so Mia appears twice.
    EXPECT_EQ(manager.GetFormattedTextFromID("txtDeleteProfileConfirm", {"###", "Mia"}),
              "Delete Mia? Mia will be gone.");
    // An unknown id gives an empty text here too, not the placeholder or the id.
    EXPECT_EQ(manager.GetFormattedTextFromID("txt_missing", {"###", "Mia"}), "");
}

TEST_F(LocaleTest, TablesTakeEntriesAtAnyDepthAndSkipNamelessOnes) {
    // Four entries go in and two come out: "a" from the top level and "b" from two levels down.
    // The third has no name and is skipped, and the last repeats "a", so its text 4 is dropped in
    // favour of 1.
    engine::Result<engine::XmlDocument> document = engine::XmlDocument::Parse(
        R"(<x><string name="a">1</string><g><h><string name="b">2</string></h></g><string>3</string>)"
        R"(<string name="a">4</string></x>)");
    ASSERT_TRUE(document);
    LocaleTextTable table = LocaleTextTable::FromDocument(*document);
    ASSERT_EQ(table.size(), 2u);
    // Entries keep document order across depths, which is what makes the first text of a repeated
    // id well defined.
    EXPECT_EQ(table.entries()[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(table.entries()[1], (std::pair<std::string, std::string>{"b", "2"}));
}

TEST_F(LocaleTest, CodesMatchExactlyExceptTheChineseCapitals) {
    LocaleManager& manager = StartManager();
    EventLog events;
    // Lower-case zhsi is refused, while the all-capital ZHSI below is accepted and turned into
    // ZHsi. A refused code starts no load, so there is nothing to wait for.
    manager.ChangeLocale("zhsi");
    EXPECT_EQ(manager.currentLocale->languageLocale, "EN");
    EXPECT_FALSE(manager.isLoading());
    manager.ChangeLocale("XX");
    EXPECT_EQ(manager.currentLocale->languageLocale, "EN") << "a locale that is not offered is not known";
    ChangeAndWait(manager, "ZHSI");
    EXPECT_EQ(manager.currentLocale->languageLocale, "ZHsi");
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "你好");
    // One event in all: the two refused codes raised none, and the accepted one is reported in its
    // stored spelling.
    EXPECT_EQ(events.codes, std::vector<std::string>{"ZHsi"});
    // The loading-screen preference holds the capital form, unlike the locale's own ZHsi. Code
    // that compares the two must allow for that.
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kDisplayLoadingScreenLocale), "ZHSI");
    // Names are matched with their case, like codes, and an unknown name gives null.
    EXPECT_NE(manager.GetLocaleFromName("Chinese Traditional"), nullptr);
    EXPECT_EQ(manager.GetLocaleFromName("chinese traditional"), nullptr);
}

TEST_F(LocaleTest, TheLanguageInForceRaisesNothingAndKeepsItsTable) {
    LocaleManager& manager = StartManager();
    EventLog events;
    manager.ChangeLocale("EN");
    EXPECT_FALSE(manager.isLoading());
    // Events arrive while frames run, so a few frames are needed before an empty log proves
    // anything.
    Runtime().RunFrames(3);
    EXPECT_TRUE(events.codes.empty());
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "Hello");
    // Back and forth works, since only the language loaded last is refused.
    ChangeAndWait(manager, "DE");
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(events.codes, (std::vector<std::string>{"DE", "EN"}));
}

TEST_F(LocaleTest, OnlyTheLatestOfQuickChangesInstallsItsTable) {
    LocaleManager& manager = StartManager();
    EventLog events;
    // No frame runs between the two calls, so the DE load is overtaken before it can install
    // anything. Its result must be dropped, leaving one event and the Arabic table.
    manager.ChangeLocale("DE");
    manager.ChangeLocale("AR");
    WaitForTable(manager);
    // The extra frames give a late DE result the chance to raise an event or overwrite the table,
    // which the checks below would catch.
    Runtime().RunFrames(3);
    EXPECT_EQ(events.codes, std::vector<std::string>{"AR"});
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "مرحبا بكم");
    // Away and back before the first load ends: the table is again that of the language in force.
    manager.ChangeLocale("DE");
    // AR was the language in force before the pair of changes, yet this call must not be refused
    // as a repeat: the change to DE has already emptied the Arabic table.
    manager.ChangeLocale("AR");
    WaitForTable(manager);
    Runtime().RunFrames(3);
    EXPECT_EQ(manager.currentLocale->languageLocale, "AR");
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "مرحبا بكم");
}

TEST_F(LocaleTest, AFailingTableChangesNothingAndARetryWorks) {
    LocaleManager& manager = StartManager();
    EventLog events;
    // Both failures are known when ChangeLocale returns, as the checks run without a frame in
    // between. The old locale, its table and the saved code must all be intact at that point.
    for (const char* code : {"FR", "ES"}) {  // FR has no table, ES a malformed one
        manager.ChangeLocale(code);
        EXPECT_EQ(manager.currentLocale->languageLocale, "EN") << code;
        EXPECT_EQ(manager.Prelocale, "EN") << code;
        EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kCurrentLocaleCode), "EN") << code;
        EXPECT_FALSE(manager.isLoading()) << code;
        EXPECT_EQ(manager.GetTextFromID("txt_hello"), "Hello") << code;
    }
    // Frames run so that an event queued by a failed change would be seen.
    Runtime().RunFrames(3);
    EXPECT_TRUE(events.codes.empty());

    // Supplying the table makes the same code loadable. The retry works only if the failed attempt
    // did not record FR as the language loaded last, since that one is refused.
    WriteResource("Locales/strings-FR.xml", R"(<resources><string name="txt_hello">Bonjour</string></resources>)");
    ChangeAndWait(manager, "FR");
    EXPECT_EQ(events.codes, std::vector<std::string>{"FR"});
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "Bonjour");
}

TEST_F(LocaleTest, TheStartLoadsTheSavedLanguageOrEnglish) {
    struct Case {
        const char* saved;
        const char* expected;
    };
    // A saved code is held to the same exact match as a change: zhsi in small letters, a code that
    // is not offered and a word that is no code each fall back to EN.
    for (const Case& c : {Case{"DE", "DE"}, Case{"XX", "EN"}, Case{"Klingon", "EN"}, Case{"zhsi", "EN"}}) {
        SCOPED_TRACE(c.saved);
        Runtime();
        // Written before StartManager, because the saved language is read when the manager starts.
        engine::PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, c.saved);
        LocaleManager& manager = StartManager();
        EXPECT_EQ(manager.currentLocale->languageLocale, c.expected);
        EXPECT_EQ(manager.GetCurrentLocale()->languageLocale, c.expected);
        EXPECT_FALSE(manager.GetTextFromID("txt_hello").empty());
        // TearDown and SetUp are called by hand to give each pass a fresh fixture. SetUp comes
        // last so that the framework's own TearDown, after the final pass, again finds one to take
        // down.
        TearDown();
        SetUp();
    }
}

TEST_F(LocaleTest, TheFirstLaunchDecidesTheLanguageButtonHint) {
    struct Case {
        const char* device;
        const char* inForce;
        int hint;
    };
    // The hint is 2 when the device language is the one in force and 1 when they differ. A German
    // device gives 1 with EN saved and 2 with DE saved.
    for (const Case& c : {Case{"English", "EN", 2}, Case{"German", "EN", 1}, Case{"German", "DE", 2}}) {
        SCOPED_TRACE(std::string(c.device) + " " + c.inForce);
        Runtime(c.device);
        engine::PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, c.inForce);
        LocaleManager& manager = StartManager(c.device);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShowChangeLanguageButtonHelp), c.hint);
        // The flag is set by the first launch itself, so the next launch leaves the hint alone.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeLaunchGameLangauge), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kGetDeviceSystemLanguage), manager.DeviceSystemLanguage);
        EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kGetDeviceCodeforSpeech), manager.DeviceSystemLanguage);
        TearDown();
        SetUp();
    }
}

TEST_F(LocaleTest, LaterLaunchesOnlyRefreshTheDeviceLanguage) {
    Runtime("German");
    // With the flag already at 1 this counts as a later launch. German against the default EN
    // would give hint 1 on a first launch, so the 2 that survives shows that the decision was not
    // made again.
    engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeLaunchGameLangauge, 1);
    engine::PlayerPrefs::SetInt(game::prefs::kShowChangeLanguageButtonHelp, 2);
    StartManager("German");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShowChangeLanguageButtonHelp), 2);
    // The device language is still written on each start, so a changed system language is picked
    // up.
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kGetDeviceSystemLanguage), "DE");
}

TEST_F(LocaleTest, DeviceLanguageNamesMapInTableOrder) {
    struct Case {
        const char* name;
        const char* code;
    };
    // Malayalam begins with Malay, so a lookup by partial name must try the longer one first or it
    // would return MS for both. Unknown and empty names give EN.
    for (const Case& c : {Case{"Malayalam", "ML"}, Case{"Malay", "MS"}, Case{"ChineseSimplified", "ZHsi"},
                          Case{"Hebrew", "IW"}, Case{"Indonesian", "IN"}, Case{"Klingon", "EN"}, Case{"", "EN"}}) {
        EXPECT_EQ(LocaleManager::CodeFromLanguageName(c.name), c.code) << c.name;
    }
}

TEST_F(LocaleTest, TheDeviceLanguageIsAnOfferedCode) {
    struct Case {
        const char* device;  // the platform's name, and after "/" the plug-in's answer
        const char* code;
    };
    // The plug-in's answer is used when the platform's name yields no offered language, and its
    // case does not matter: hi becomes HI and zhsi becomes ZHsi, although ChangeLocale refuses the
    // latter. An answer that is not offered, such as XX, ends at EN.
    for (const Case& c : {Case{"Malayalam", "ML"}, Case{"Malay", "MS"}, Case{"Hebrew", "IW"}, Case{"Italian", "EN"},
                          Case{"Unknown/hi", "HI"}, Case{"Unknown", "EN"}, Case{"Finnish/zhsi", "ZHsi"},
                          Case{"SerboCroatian", "EN"}, Case{"Unknown/XX", "EN"}}) {
        SCOPED_TRACE(c.device);
        LocaleManager& manager = StartManager(c.device);
        EXPECT_EQ(manager.getSystemLanguageCode(false), c.code);
        // The result is also kept in a static field, which readers can use without asking the
        // manager again.
        EXPECT_EQ(LocaleManager::DeviceSystemLanguage, c.code);
        TearDown();
        SetUp();
    }
    LocaleManager& manager = StartManager("Unknown/HI");
    EXPECT_EQ(manager.getSystemLanguageCode(true), "EN") << "Hindi is ignored when asked";
}

TEST_F(LocaleTest, LanguageNamesAndTitlesByCode) {
    LocaleManager& manager = StartManager();
    // The flag selects the form: true gives the English name in parentheses, false the language's
    // own name. Codes match in either case here, unlike in ChangeLocale.
    EXPECT_EQ(manager.getlangname("en", true), "(English)");
    EXPECT_EQ(manager.getlangname("EN", false), "English");
    EXPECT_EQ(manager.getlangname("de", false), "Deutsch");
    EXPECT_EQ(manager.getlangname("de", true), "(German)") << "the remembered index serves both forms";
    // An unknown code must give an empty text and not the entry remembered from the call before,
    // which was German.
    EXPECT_EQ(manager.getlangname("QQ", true), "");
    EXPECT_EQ(manager.getlangname("zhTR", false), "繁體中文");
}

TEST_F(LocaleTest, OtherLanguageLookupsKeepOneTable) {
    LocaleManager& manager = StartManager();
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_hello", "DE"), "Hallo");
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_hello", "ZHSI"), "你好");
    // Changing the file while its table is cached makes the source of an answer visible: the old
    // text comes from the cache, the new one from the file.
    WriteResource("Locales/strings-ZHsi.xml", R"(<resources><string name="txt_hello">新</string></resources>)");
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_hello", "ZHsi"), "你好") << "the cached table answers";
    // This lookup is here for its side effect. The cache holds one language, so loading DE drops
    // the Chinese table and the next ZHsi lookup must read the changed file.
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_hello", "DE"), "Hallo");
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_hello", "ZHsi"), "新") << "a third lookup replaced the cache";
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("", "ZHsi"), "");
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_missing", "ZHsi"), "");
    EXPECT_EQ(manager.GetTextFromIDByLocaleCode("txt_hello", "FR"), "") << "no table";
    // The cache is separate from the manager's own table, so looking up other languages never
    // disturbs the texts on screen.
    EXPECT_EQ(manager.GetTextFromID("txt_hello"), "Hello") << "the table in force is untouched";
}

TEST_F(LocaleTest, LanguageTestsAndBundleNames) {
    LocaleManager& manager = StartManager();
    EXPECT_TRUE(manager.isArabicLang(manager.GetLocaleFromCode("UR")));
    // Despite the name, the test holds for Urdu and Hebrew as well, so it cannot be used to tell
    // Arabic itself apart. Null is allowed and gives false.
    EXPECT_TRUE(manager.isArabicLang(manager.GetLocaleFromCode("IW")));
    EXPECT_FALSE(manager.isArabicLang(manager.GetLocaleFromCode("DE")));
    EXPECT_FALSE(manager.isArabicLang(nullptr));
    EXPECT_FALSE(manager.CheckforNewLanguage("ru"));
    EXPECT_TRUE(manager.CheckforNewLanguage("HI"));

    // The bundle table is static and may be left over from elsewhere, so it is emptied to reach
    // the fallback to sound_en.
    LoadingSceneLoadAssets::objLanguagesBundleNames.reset();
    EXPECT_EQ(manager.GetAssetBundleNameFromCountryCode("DE"), "sound_en") << "no table yet";
    LoadingSceneLoadAssets::objLanguagesBundleNames =
        LanguagesBundleNames{{{"Chinese", "ZHSI", "sound_zh", ""}, {"German", "DE", "sound_de", ""}}};
    // The table spells the code ZHSI and the caller ZHsi, so the comparison ignores case. The
    // older lookup below does the same with de.
    EXPECT_EQ(manager.GetAssetBundleNameFromCountryCode("ZHsi"), "sound_zh");
    EXPECT_EQ(manager.GetAssetBundleNameFromCountryCode_OLDNames("de"), "sound_de");
    EXPECT_EQ(manager.GetAssetBundleNameFromCountryCode("xx"), "sound_en");
    // Emptied again because the static table would outlive this test and change the bundle names
    // seen by others.
    LoadingSceneLoadAssets::objLanguagesBundleNames.reset();
}

TEST_F(LocaleTest, TextsTakeTheDeviceOrTheCurrentLanguagesFont) {
    // The device language is Hindi while English stays in force, so the two sources of a font can
    // be told apart.
    LocaleManager& manager = StartManager("Hindi");
    engine::Text& text = Label("Text", {200, 50}, "Hi");
    const auto original = text.font();
    manager.ChangeFontForText(&text, false, false);
    EXPECT_EQ(text.font(), original) << "English has no font of its own";
    manager.ChangeFontForText(&text, true, false);
    EXPECT_EQ(text.font(), manager.GetFontFromLocale("HI")) << "the device language's font";
    // The text's own font is put back first. Otherwise the next check would pass on the Hindi font
    // left by the call before.
    text.SetFont(original);
    // The device flag is off and English has no font, so the Hindi font can only come from the
    // last flag.
    manager.ChangeFontForText(&text, false, true);
    EXPECT_EQ(text.font(), manager.GetFontFromLocale("HI")) << "Nepali texts may take the Hindi font";
    // A null text must be ignored; the test passes here if the call returns.
    manager.ChangeFontForText(nullptr, true, false);
}

TEST_F(LocaleTest, LocalesCarryTheirFonts) {
    LocaleManager& manager = StartManager();
    EXPECT_NE(manager.GetFontFromLocale("AR"), nullptr);
    // Null means that the text keeps its font, so callers have to check the result before they set
    // it.
    EXPECT_EQ(manager.GetFontFromLocale("DE"), nullptr) << "Latin languages keep the texts' own font";
    // The code is matched with its case, so ar finds no locale and the result is null, the same as
    // for a language without a font.
    EXPECT_EQ(manager.GetFontFromLocale("ar"), nullptr);
}

}  // namespace
