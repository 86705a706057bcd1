// The locale developer tools: the language switcher's wrap-around, the region and position authoring from
// comma-separated lines, and the check of expected language codes.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "game/content/devtools/AddRegioninLanguages.h"
#include "game/content/devtools/CheckforLangMissing.h"
#include "game/content/devtools/LanguageChangeHandler.h"
#include "tests/game/content/LanguageScreensTestSupport.h"

namespace {

// Adds nothing to the language screen fixture but a suite name. Tests that need the running game
// call Start themselves; the region line test works on a plain LocaleData and does not.
class LocaleDeveloperTools : public testsupport::LanguageScreensTest {};

TEST_F(LocaleDeveloperTools, SwitcherWrapsBothWaysAndNamesTheLanguage) {
    Start({.firstLaunch = false}, 0.2);
    engine::GameObject* made = engine::TemplateRegistry::Instantiate("LanguageChangeHandler");
    ASSERT_NE(made, nullptr);
    auto& handler = *made->GetComponent<LanguageChangeHandler>();
    LocaleManager& locales = *LocaleManager::Instance();
    // Both ends are read from the loaded list, so the test holds for any list with at least two
    // languages.
    const std::string first = locales.locales.front().languageLocale;
    const std::string last = locales.locales.back().languageLocale;

    // Starting on the last language makes the very first press of Next cross the end of the list.
    locales.ChangeLocale(last);
    handler.OnNextButtonPressed(nullptr);
    EXPECT_EQ(InterfaceLanguage(), first) << "after the last comes the first";
    handler.OnPreviousButtonPressed(nullptr);
    EXPECT_EQ(InterfaceLanguage(), last) << "before the first comes the last";
    // An ordinary step back from the last entry, to show that the wrap left the position right and
    // did not only set the language.
    handler.OnPreviousButtonPressed(nullptr);
    EXPECT_EQ(InterfaceLanguage(), locales.locales[locales.locales.size() - 2].languageLocale);
    // The interface language changes with the press itself, but the label is compared only once
    // loading has ended.
    ASSERT_TRUE(RunUntil([&] { return !locales.isLoading(); }));
    EXPECT_EQ(handler.languageName->text(), locales.currentLocale->languageName);
}

// The switcher is looked up by its object name without being instantiated here, so the start of a
// development build must have created it.
TEST_F(LocaleDeveloperTools, DevelopmentBuildsGetTheSwitcher) {
    Start({.firstLaunch = false, .developmentBuild = true}, 0.2);
    engine::GameObject* switcher = engine::GameObject::Find("LanguageChangeHandler");
    ASSERT_NE(switcher, nullptr);
    EXPECT_NE(switcher->GetComponent<LanguageChangeHandler>(), nullptr);
}

LocaleData List(std::initializer_list<std::pair<const char*, const char*>> languages) {
    LocaleData list;
    for (const auto& [code, name] : languages) {
        Locale locale;
        locale.languageLocale = code;
        locale.languageName = name;
        // A placeholder region that no expected result contains. If applying the lines did not
        // empty the old regions first, XX would turn up in the comparisons.
        locale.regionData = {{9, "XX"}};
        list.LocaleManagerData.push_back(locale);
    }
    return list;
}

// Returns a set, so the order in which regions were added does not matter. A country entered twice
// with different places would still show, as two pairs.
std::set<std::pair<std::string, int>> Regions(const Locale& locale) {
    std::set<std::pair<std::string, int>> out;
    for (const LangaugeRegion& r : locale.regionData)
        out.insert({r.regionId, r.langaugeOrder});
    return out;
}

TEST_F(LocaleDeveloperTools, RegionLinesGiveEachCountryOnceAndNameUnknownLanguages) {
    LocaleData list = List({{"DE", "German"}, {"FR", "French"}});
    engine::LogCapture log;
    // The fields are a label, countries separated by semicolons, the language name and the place.
    // AT appears in rows 1 and 2 and keeps place 1 from the first, so row 2 adds only CH with 2.
    // Row 4 shows that blanks around a country and a carriage return at the end are dropped.
    AddRegioninLanguages::ApplyRegionText(list,
                                          "row 1,DE;AT,German,1\n"
                                          "row 2,AT;CH,German,2\n"
                                          "row 3,XK,Klingon,1\n"
                                          "row 4,FR; BE ,French,3\r\n");
    EXPECT_EQ(Regions(list.LocaleManagerData[0]),
              (std::set<std::pair<std::string, int>>{{"DE", 1}, {"AT", 1}, {"CH", 2}}));
    EXPECT_EQ(Regions(list.LocaleManagerData[1]), (std::set<std::pair<std::string, int>>{{"FR", 3}, {"BE", 3}}));
    EXPECT_TRUE(log.Contains("Not Found Language : Klingon"));

    // A short line or a place that is no integer ends the authoring there; the regions were emptied first.
    AddRegioninLanguages::ApplyRegionText(list, "row 1,DE,German,first\nrow 2,FR,French,1\n");
    EXPECT_TRUE(list.LocaleManagerData[0].regionData.empty());
    EXPECT_TRUE(list.LocaleManagerData[1].regionData.empty());
}

TEST_F(LocaleDeveloperTools, PositionLinesSetListPositionsOnTheirFirstFrame) {
    auto list = std::make_shared<LocaleData>(List({{"DE", "German"}, {"FR", "French"}}));
    Start({.firstLaunch = false}, 0.05);
    auto& tool = engine::GameObject::Create("AddRegioninLanguages").AddComponent<AddRegioninLanguages>();
    tool.localeData = list;
    // Selects the position lines instead of the region lines.
    tool.isSequenceCSV = true;
    // The fields are a label, a language code and a position. " FR " is trimmed and gets 7, "x"
    // leaves DE at 0, and IT is not in the list and is only logged. "d,DE" lacks its third field
    // and ends the run, so the last line cannot change FR from 7 to 1.
    tool.data = "a, FR ,7\nb,DE,x\nc,IT,4\nd,DE\ne,FR,1\n";
    // Must exist before the next frame, because the tool does its work and its logging there.
    engine::LogCapture log;
    RunFor(0.05);
    EXPECT_EQ(list->LocaleManagerData[1].langaugeSequence, 7);
    EXPECT_EQ(list->LocaleManagerData[0].langaugeSequence, 0) << "a position that is no integer";
    // The log gives the index found, or -1, and then the code as it was written, blanks included.
    EXPECT_TRUE(log.Contains("1: FR "));
    EXPECT_TRUE(log.Contains("-1:IT"));
    EXPECT_FALSE(log.Contains("e,FR,1")) << "the short line ended the authoring";
}

TEST_F(LocaleDeveloperTools, CodeCheckListsMissingThenUnexpectedCodes) {
    Start({.firstLaunch = false}, 0.05);
    CheckforLangMissing check;
    // Codes are compared trimmed and without regard to case, so " en" finds EN and ZHSI finds
    // ZHsi. PT and XX are expected but not available and come first; the five available codes that
    // nobody expected follow in list order. Each code is preceded by a comma, hence the one at the
    // start.
    check.languagecode = {" en", "DE", "pt", "ZHSI", "xx "};
    // Available in the test list: EN, DE, FR, ES, AR, IW, HI, ZHsi.
    EXPECT_EQ(check.checkformissinglang(), ",PT,XX,FR,ES,AR,IW,HI");
}

}  // namespace
