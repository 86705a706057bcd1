// Every text element of the language screens that shows right-to-left text has been through the right-to-left
// layer: Arabic letters only in their shaped (presentation) forms, Hebrew words mirrored. The renderer draws a run
// as it is given, so a text that skipped the layer reads as separate letters or backwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/ui/ScreenPress.h"
#include "tests/game/content/LanguageScreensTestSupport.h"

using game::ScreenPress;

namespace {

using engine::PlayerPrefs;

bool IsArabicLetter(char32_t c) {
    // The logical letters, which the shaper turns into presentation forms (the lone hamza, which never joins, may
    // stay as it is).
    return c >= 0x0622 && c <= 0x064A;
}
bool IsHebrewLetter(char32_t c) {
    return c >= 0x05D0 && c <= 0x05EA;
}

std::vector<std::u32string> HebrewWords(const std::string& text) {
    std::vector<std::u32string> words(1);
    for (const engine::CodePoint& cp : engine::Utf8::Decode(text)) {
        if (IsHebrewLetter(cp.value))
            words.back().push_back(cp.value);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

// The Hebrew words as the string table writes them (logical order).
std::set<std::u32string> LogicalHebrewWords() {
    std::set<std::u32string> words;
    auto table = engine::ReadFileText(std::filesystem::path(COLOURING_SOURCE_TREE) / "data/Locales/strings-IW.xml");
    EXPECT_TRUE(table);
    if (table)
        for (auto& w : HebrewWords(*table))
            words.insert(w);
    for (const char* title : {"עברית"})
        for (auto& w : HebrewWords(title))
            words.insert(w);
    return words;
}

// Why `text` skipped the layer, or "" when it did not.
std::string SkippedTheLayer(const std::string& text, const std::set<std::u32string>& logicalHebrew) {
    for (const engine::CodePoint& cp : engine::Utf8::Decode(text))
        if (IsArabicLetter(cp.value))
            return "unshaped Arabic";
    for (const std::u32string& word : HebrewWords(text)) {
        if (word.size() < 2)
            continue;
        std::u32string reversed(word.rbegin(), word.rend());
        if (logicalHebrew.count(word) && !logicalHebrew.count(reversed))
            return "Hebrew in logical order";
    }
    return "";
}

class LanguageScreensRtlText : public testsupport::LanguageScreensTest {};

TEST(LanguageScreensRtlCheck, TellsLayeredTextFromRawText) {
    const auto logical = LogicalHebrewWords();
    ASSERT_FALSE(logical.empty());
    EXPECT_EQ(SkippedTheLayer("العربية", logical), "unshaped Arabic");
    EXPECT_EQ(SkippedTheLayer(engine::ArabicShaper::Shape("العربية"), logical), "");
    EXPECT_EQ(SkippedTheLayer("עברית", logical), "Hebrew in logical order");
    EXPECT_EQ(SkippedTheLayer("תירבע (Hebrew)", logical), "");
    EXPECT_EQ(SkippedTheLayer("English 2024", logical), "");
}

// The screens in a right-to-left interface and on a right-to-left device's first launch, each text element that
// is shown, once its conversions have run.
TEST_F(LanguageScreensRtlText, NoShownTextSkipsTheLayer) {
    struct Case {
        const char* deviceLanguage;
        const char* country;
        const char* code;
    };
    const Case cases[] = {{"Arabic", "EG", "AR"}, {"Hebrew", "IL", "IW"}};
    const char* screens[] = {"SelectLanguagePopup",
                             "InitialLanguageSelect",
                             "SelectpreferredLanguage",
                             "DownloadingLanguage",
                             "SlowInternetConnectionErrorPopup",
                             "NoInternetConnectionErrorPopup",
                             "TranslationFeedbackPopup",
                             "ThanksPopup",
                             "ReportTranslationError"};
    const auto logical = LogicalHebrewWords();
    for (const Case& c : cases) {
        Start({.language = c.deviceLanguage, .country = c.country, .firstLaunch = false}, 0.3);
        LocaleManager::Instance()->ChangeLocale(c.code);
        PlayerPrefs::SetString(game::prefs::kLocaleCodeDownloading, c.code);
        PlayerPrefs::SetString(game::prefs::kFirstLaunchDownloadingBundle, c.code);
        RunFor(4.0);
        ASSERT_TRUE(RunUntil([] { return !LocaleManager::Instance()->isLoading(); })) << "the table never arrived";
        ASSERT_EQ(InterfaceLanguage(), c.code);
        for (const char* name : screens) {
            SCOPED_TRACE(std::string(c.code) + " " + name);
            engine::GameObject* screen = stack().SpawnUIScreen(name, false, true);
            ASSERT_NE(screen, nullptr);
            RunFor(0.6);  // the after-layout conversions and their repeats
            int shown = 0;
            for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>()) {
                if (!text->gameObject().activeInHierarchy() || text->text().empty())
                    continue;
                ++shown;
                EXPECT_EQ(SkippedTheLayer(text->text(), logical), "")
                    << text->gameObject().name() << ": \"" << text->text() << "\"";
            }
            EXPECT_GT(shown, 0);
            for (int i = 0; i < 5 && Top() != "MainScreen"; ++i)
                ScreenPress::PopAndDestroyTop();
            RunFor(0.1);
        }
        End();
    }
}

}  // namespace
