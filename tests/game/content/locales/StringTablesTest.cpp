// The authored language data: the locale list, one complete string table per available language, and every text
// id the screen templates set present in each of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/data/XmlDocument.h"
#include "engine/platform/Resources.h"
#include "engine/text/FontLibrary.h"
#include "game/content/locales/LocaleData.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleTextTable.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/scenes/MainScene.h"
#include "support/TestRuntime.h"

using game::LocaleTextTable;

namespace {

// Holds these codes, the loaded locale list and the string tables against one another. The order
// here matters, since the list is compared with it as a sequence. Languages marked available
// decide which tables are read, and the English table is the reference for the ids in the others.
// A further test builds the registered screen templates and the main scene, collects the ids on
// their localised labels and looks them up in those tables. The last two tests feed small
// documents made in memory to the table reader.
const char* const kCodes[] = {"AF", "AR", "BG",  "BN", "BHO", "CA",  "CS", "DA", "DE",   "EL",   "EN", "ES", "ET", "EU",
                              "FA", "FI", "FIL", "FR", "GU",  "HAU", "HI", "HR", "HU",   "IN",   "IT", "IW", "JA", "JV",
                              "KK", "KN", "KO",  "LT", "LV",  "MAI", "ML", "MR", "MS",   "MY",   "NE", "NL", "NO", "OD",
                              "PA", "PL", "PT",  "RO", "RU",  "SI",  "SK", "SL", "SO",   "SQ",   "SR", "SV", "SW", "TA",
                              "TE", "TH", "TR",  "UK", "UR",  "UZ",  "VI", "YO", "ZHsi", "ZHtr", "ZU"};

// The ids the language screens, the loading caption, the about page and the toasts look up.
std::vector<std::string> RequiredIds() {
    std::vector<std::string> ids = {"txtSelectLanguage",
                                    "txt_ContinueIn",
                                    "txtloading",
                                    "txt_PostSuccess",
                                    "txt_ConnectionError",
                                    "txt_tagus",
                                    "txt_messagefromwendo1",
                                    "txt_founderof",
                                    "txt_getfeaturedon",
                                    "txt_SuggestedLanguages",
                                    "txt_wait",
                                    "txt_EnglishWord",
                                    "txtReadyBundle",
                                    "txtInternetIssue",
                                    "txtDownloadingBundle",
                                    "txtDeleteProfileConfirm",
                                    "txtChangeLanguageHere_English",
                                    "title_IndianLanguages",
                                    "title_OtherLanguages",
                                    "title_selectLanguage"};
    // One id per digit, txt_0 to txt_9, for languages that write numbers with their own signs.
    for (int d = 0; d < 10; ++d)
        ids.push_back("txt_" + std::to_string(d));
    // Each code is copied into a string, so the upper-casing leaves kCodes alone: "ZHsi" gives
    // "txt_Lang_ZHSI".
    for (std::string code : kCodes) {
        for (char& c : code)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ids.push_back("txt_Lang_" + code);
    }
    // 20 named ids, 10 digits and 67 languages make 97.
    return ids;
}

std::vector<Locale> AvailableLocales() {
    engine::Result<LocaleData> data = LocaleData::Load();
    // GoogleTest's ASSERT macros need a function returning void, so a failed load is recorded here
    // and the caller gets an empty list.
    EXPECT_TRUE(data) << data.error();
    std::vector<Locale> available;
    if (data)
        for (const Locale& l : data->LocaleManagerData)
            if (l.isAvailable)
                available.push_back(l);
    return available;
}

LocaleTextTable TableOf(const std::string& code) {
    engine::Result<engine::XmlDocument> document = engine::XmlDocument::LoadResource(LocaleManager::TablePath(code));
    EXPECT_TRUE(document) << code << ": " << document.error();
    // After a failed load the empty table makes every lookup miss, so the callers report the ids
    // as missing too.
    return document ? LocaleTextTable::FromDocument(*document) : LocaleTextTable{};
}

// Goes through the whole subtree. Labels with an empty txtID add nothing, and the set merges ids
// used on several screens.
void CollectIds(engine::Transform& t, std::set<std::string>& ids) {
    if (auto* localised = t.gameObject().GetComponent<LocaleText_uGUI>())
        if (!localised->txtID.empty())
            ids.insert(localised->txtID);
    for (int i = 0; i < t.childCount(); ++i)
        CollectIds(*t.GetChild(i), ids);
}

TEST(LocaleList, HoldsEveryLanguageOnceWithItsDirectionAndFont) {
    engine::Result<LocaleData> data = LocaleData::Load();
    ASSERT_TRUE(data) << data.error();
    std::vector<std::string> codes;
    for (const Locale& l : data->LocaleManagerData) {
        SCOPED_TRACE(l.languageLocale);
        codes.push_back(l.languageLocale);
        EXPECT_FALSE(l.languageName.empty());
        EXPECT_FALSE(l.languageTitle.empty());
        EXPECT_FALSE(l.regionData.empty()) << "every language is suggested somewhere";
        // Compared in both directions: these four must be right to left and no other language may
        // be.
        const bool rtl = l.languageLocale == "AR" || l.languageLocale == "FA" || l.languageLocale == "IW" ||
                         l.languageLocale == "UR";
        EXPECT_EQ(l.languageType == Locale::LanguageType::RTL, rtl);
        if (!l.LanguageFontFile.empty()) {
            // Cuts the name at '#' to get the file. Without a '#', find() gives npos and substr()
            // keeps the whole name.
            const std::string file = l.LanguageFontFile.substr(0, l.LanguageFontFile.find('#'));
            EXPECT_FALSE(engine::FontLibrary::FindSystemFont(file).empty()) << file;
        }
        // Only a language with a table is offered.
        EXPECT_EQ(l.isAvailable, engine::Resources::Exists(LocaleManager::TablePath(l.languageLocale)));
    }
    // Compared as a sequence, so a missing, doubled or misplaced language fails.
    EXPECT_EQ(codes, std::vector<std::string>(std::begin(kCodes), std::end(kCodes)));
    auto german = std::find_if(data->LocaleManagerData.begin(), data->LocaleManagerData.end(),
                               [](const Locale& l) { return l.languageLocale == "DE"; });
    // Has to stop the test, since the iterator is dereferenced next.
    ASSERT_NE(german, data->LocaleManagerData.end());
    std::set<std::string> regions;
    for (const LangaugeRegion& r : german->regionData)
        regions.insert(r.regionId);
    EXPECT_TRUE(regions.count("DE") && regions.count("AT") && regions.count("CH"));
}

TEST(StringTables, EveryAvailableLanguageHasEveryId) {
    const std::vector<Locale> available = AvailableLocales();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_GE(available.size(), 8u);
    const std::vector<std::string> required = RequiredIds();
    const LocaleTextTable english = TableOf("EN");
    for (const Locale& locale : available) {
        SCOPED_TRACE(locale.languageLocale);
        const LocaleTextTable table = TableOf(locale.languageLocale);
        for (const std::string& id : required) {
            const std::string* text = table.Find(id);
            EXPECT_TRUE(text && !text->empty()) << id;
        }
        // The same ids in every table, so no screen falls back to its template text in one language only.
        EXPECT_EQ(table.size(), english.size());
        for (const auto& [id, text] : english.entries())
            EXPECT_NE(table.Find(id), nullptr) << id;
        // The screens replace ### with a name, so a translation that lost it would have no place
        // to put one. A missing entry was reported above, hence the plain if.
        for (const char* placeholder : {"txt_ContinueIn", "txtDeleteProfileConfirm"}) {
            if (const std::string* text = table.Find(placeholder)) {
                EXPECT_NE(text->find("###"), std::string::npos) << placeholder;
            }
        }
    }
}

TEST(StringTables, EveryIdTheScreensSetIsInEveryAvailableTable) {
    // The screens and the main scene are built from live objects, which need a running runtime.
    testsupport::TestRuntime runtime;
    std::set<std::string> ids;
    for (const std::string& path : engine::TemplateRegistry::Paths()) {
        engine::GameObject* screen = engine::TemplateRegistry::Instantiate(path);
        ASSERT_NE(screen, nullptr) << path;
        CollectIds(screen->transform(), ids);
        // Destroyed at once, so that the screens do not pile up in the scene whose roots are
        // walked below.
        engine::DestroyImmediate(screen);
    }
    game::BuildMainScene();
    for (engine::GameObject* root : runtime->scenes().activeScene().roots())
        CollectIds(root->transform(), ids);

    // An id missing here would leave its label on the authored text in that language.
    for (const Locale& locale : AvailableLocales()) {
        const LocaleTextTable table = TableOf(locale.languageLocale);
        for (const std::string& id : ids)
            EXPECT_NE(table.Find(id), nullptr) << locale.languageLocale << ": " << id;
    }
}

}  // namespace

namespace {

TEST(StringTableText, AnEntryReadsItsWholeTextAcrossCommentsAndInstructions) {
    auto document = engine::XmlDocument::Parse(
        "<resources><string name=\"a\">Hello <!-- note --> world</string>"
        "<string name=\"b\">one<?pi x?> two<![CDATA[ & three]]></string>"
        "<group><string name=\"c\">deep</string></group></resources>");
    ASSERT_TRUE(document) << document.error();
    const LocaleTextTable table = LocaleTextTable::FromDocument(*document);
    ASSERT_NE(table.Find("a"), nullptr);
    // Two spaces, because the comment disappears but the blanks on both sides of it stay. In "b"
    // the instruction is dropped and the CDATA text is joined on with its bare ampersand.
    EXPECT_EQ(*table.Find("a"), "Hello  world");
    EXPECT_EQ(*table.Find("b"), "one two & three");
    EXPECT_EQ(*table.Find("c"), "deep");
}

TEST(StringTableText, ADeepTableIsReadWithoutRecursion) {
    engine::XmlDocument document = engine::XmlDocument::WithRoot("resources");
    pugi::xml_node node = document.Root();
    // Nests 100000 groups, one inside the other, and leaves `node` at the innermost. A reader
    // calling itself once per level would risk running out of stack.
    for (int i = 0; i < 100000; ++i)
        node = node.append_child("group");
    pugi::xml_node entry = node.append_child("string");
    entry.append_attribute("name") = "deep";
    entry.append_child(pugi::node_pcdata).set_value("found");
    const LocaleTextTable table = LocaleTextTable::FromDocument(document);
    ASSERT_NE(table.Find("deep"), nullptr);
    EXPECT_EQ(*table.Find("deep"), "found");
}

}  // namespace
