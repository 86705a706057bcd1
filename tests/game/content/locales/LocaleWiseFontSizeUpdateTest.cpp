// Font sizes per language: an element's rows, the defaults, and the fixed Chinese and Japanese sizes.
#include <gtest/gtest.h>

#include <ostream>

#include "game/content/PreferenceKeys.h"
#include "game/content/locales/HelpTextChangeLanguage.h"
#include "game/content/locales/LocaleWiseFontSizeUpdate.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "tests/game/content/LocaleTestSupport.h"

namespace {

using Language = LocaleWiseFontSizeUpdate::Language;

// Puts a language-dependent size component on a best-fit text, changes the language and compares
// the element's size, best-fit range and best-fit switch as one value. Sized() builds the element
// and Of() reads it back. Successive changes in a test build on each other, because one language's
// result is the starting point for the next: a maximum set by a row or a switched-off best fit
// carries over. The last two tests use the same fixture for the hint that tells where to change
// the language.
class FontSizeTest : public testsupport::LocaleTest {
  protected:
    // A best-fit text from 10 to 40 whose sizes follow the language.
    LocaleWiseFontSizeUpdate& Sized(const std::function<void(LocaleWiseFontSizeUpdate&)>& settings = {}) {
        engine::Text& text = Label("Sized", {300, 60}, "Text");
        text.SetResizeTextForBestFit(true);
        text.SetResizeTextMinSize(10);
        text.SetResizeTextMaxSize(40);
        // Off while the component is added, so its rows and flags are set before it is first
        // enabled.
        text.gameObject().SetActive(false);
        auto& sizes = text.gameObject().AddComponent<LocaleWiseFontSizeUpdate>();
        if (settings)
            settings(sizes);
        text.gameObject().SetActive(true);
        return sizes;
    }
    struct Sizes {
        float size;
        int min, max;
        bool bestFit;
        bool operator==(const Sizes&) const = default;
        // GoogleTest uses this operator to print both sides of a failed comparison; without it the
        // struct would appear as raw bytes.
        friend std::ostream& operator<<(std::ostream& out, const Sizes& s) {
            return out << "size " << s.size << ", best fit " << s.min << " to " << s.max << (s.bestFit ? "" : " (off)");
        }
    };
    static Sizes Of(LocaleWiseFontSizeUpdate& s) {
        engine::Text& t = *s.targetText;
        return {t.fontSize(), t.resizeTextMinSize(), t.resizeTextMaxSize(), t.resizeTextForBestFit()};
    }
    // The popup object stays switched off and is put into Instance by hand. That is enough for the
    // size component to take the onboarding sizes, and no popup has to run.
    void ShowOnboarding() {
        engine::GameObject& o = engine::GameObject::Create("OnBoardingHelpPopup");
        o.SetActive(false);
        OnBoardingHelpPopup::Instance = &o.AddComponent<OnBoardingHelpPopup>();
    }
};

// German takes 12 to 30 from its first row and also sets the size to 30. Malay has no row and goes
// back to the current best-fit maximum, which is now 30 and no longer the 40 the element began
// with.
TEST_F(FontSizeTest, ARowAppliesAndTheDefaultsStartFromItsMaximum) {
    LocaleManager& manager = StartManager();
    auto& sizes = Sized([](LocaleWiseFontSizeUpdate& s) {
        s.FontSizeSettings = {{Language::DE, 12, 30}, {Language::DE, 5, 9}};
    });
    ChangeAndWait(manager, "DE");
    EXPECT_EQ(Of(sizes), (Sizes{30, 12, 30, true})) << "the first row of a language counts";
    ChangeAndWait(manager, "MS");
    EXPECT_EQ(Of(sizes), (Sizes{30, 2, 30, true})) << "no row: its best-fit maximum, best fit from 2";
}

TEST_F(FontSizeTest, ChineseAndJapaneseOnTheOnboardingPages) {
    LocaleManager& manager = StartManager();
    ShowOnboarding();
    auto& sizes = Sized();
    ChangeAndWait(manager, "JA");
    EXPECT_EQ(Of(sizes), (Sizes{40, 20, 40, true}));
    // Chinese writes a fixed size and turns best fit off but leaves the maximum at 40, which is
    // where English finds its size again afterwards.
    ChangeAndWait(manager, "ZHtr");
    EXPECT_EQ(Of(sizes), (Sizes{30, 2, 40, false}));
    ChangeAndWait(manager, "ZHsi");
    EXPECT_EQ(Of(sizes), (Sizes{25, 2, 40, false}));
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(Of(sizes), (Sizes{40, 2, 40, false})) << "best fit is never switched back on";
}

TEST_F(FontSizeTest, GrownUpsTextsAndCustomSizes) {
    LocaleManager& manager = StartManager();
    auto& parents = Sized([](LocaleWiseFontSizeUpdate& s) { s.IsForparentstext = true; });
    // Both flags are set: the custom size of 22 then takes the place of the 27 used for other
    // grown-ups texts.
    auto& custom = Sized([](LocaleWiseFontSizeUpdate& s) {
        s.IsForparentstext = true;
        s.customFontSize = true;
        s.fontsize = 22;
    });
    // No flags and no onboarding popup: Japanese raises the minimum to the full 40 here, where on
    // the onboarding pages it is 20.
    auto& plain = Sized();
    ChangeAndWait(manager, "JA");
    EXPECT_EQ(Of(parents), (Sizes{27, 27, 40, true}));
    EXPECT_EQ(Of(custom), (Sizes{22, 22, 40, true}));
    EXPECT_EQ(Of(plain), (Sizes{40, 40, 40, true})) << "other texts keep their full size";
    ChangeAndWait(manager, "DE");
    EXPECT_EQ(Of(custom), (Sizes{40, 2, 40, true})) << "the custom size is for Chinese and Japanese only";
}

// ZU has no key of its own and maps to OTHER, so a row for OTHER serves it: minimum 8, maximum and
// size 18.
TEST_F(FontSizeTest, CodesWithoutAKeyUseTheOtherRows) {
    LocaleManager& manager = StartManager();
    auto& sizes = Sized([](LocaleWiseFontSizeUpdate& s) { s.FontSizeSettings = {{Language::OTHER, 8, 18}}; });
    ChangeAndWait(manager, "ZU");
    EXPECT_EQ(Of(sizes), (Sizes{18, 8, 18, true}));
}

// Codes match whatever their case, as "ZHSI" and "zhtr" show, and both an unknown and an empty
// code end at OTHER.
TEST_F(FontSizeTest, CodesMapToKeys) {
    struct Case {
        const char* code;
        Language key;
    };
    for (const Case& c : {Case{"ZHSI", Language::ZHsi}, Case{"zhtr", Language::ZHtr}, Case{"de", Language::DE},
                          Case{"FIL", Language::FIL}, Case{"OD", Language::OD}, Case{"ZU", Language::OTHER},
                          Case{"", Language::OTHER}}) {
        EXPECT_EQ(LocaleWiseFontSizeUpdate::MapCodeToLanguage(c.code), c.key) << c.code;
    }
    // Pins the number itself, so a change to the keys that shifts OTHER fails here.
    EXPECT_EQ(static_cast<int>(Language::OTHER), 66);
    // Compares characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(LocaleWiseFontSizeUpdate::LanguageName(Language::MAI), "MAI");
    EXPECT_TRUE(LocaleWiseFontSizeUpdate::IsSpecialLanguage("ja"));
    EXPECT_FALSE(LocaleWiseFontSizeUpdate::IsSpecialLanguage("KO"));
}

TEST_F(FontSizeTest, TheLanguageHintIsWrittenInTheDevicesLanguage) {
    StartManager("German");
    engine::Text& hint = Label("Hint", {300, 60});
    auto& help = engine::GameObject::Create("Help").AddComponent<HelpTextChangeLanguage>();
    // Assigned before the first frame, in which the component writes the hint.
    help.txtLanguages = &hint.gameObject();
    Runtime().Frame();
    EXPECT_EQ(hint.text(), "Hier die Sprache ändern");
}

TEST_F(FontSizeTest, TheLanguageHintTakesTheNepaliFont) {
    Runtime("Nepali");
    // The saved code must be there before the manager starts, so that it comes up in Nepali; the
    // runtime is created first because the preferences belong to it.
    engine::PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, "NE");
    LocaleManager& manager = StartManager("Nepali");
    engine::Text& hint = Label("Hint", {300, 60});
    auto& help = engine::GameObject::Create("Help").AddComponent<HelpTextChangeLanguage>();
    help.txtLanguages = &hint.gameObject();
    Runtime().Frame();
    EXPECT_EQ(hint.text(), "भाषा यहाँ बदल्नुहोस्");
    EXPECT_EQ(hint.font(), manager.GetFontFromLocale("NE"));
}

}  // namespace
