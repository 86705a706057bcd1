// Localised text elements: ids applied at every change, the text conventions, fonts, and the deferred
// right-to-left conversion with its delay, fade, cancellation and repeats.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/grownups/ShopController.h"
#include "tests/game/content/LocaleTestSupport.h"

namespace {

using testsupport::LocaleTest;

// Builds labels with a localised component, changes the language through the locale manager and
// reads back what the elements show. A typical test starts the manager, makes labels with
// Localised(), calls ChangeAndWait() and compares at once to see the plain table text, then runs a
// few more frames and compares again to see the right-to-left form. That second step needs a
// central controller in the scene, so most conversion tests call CentralController() first.
// Expected Arabic comes from the engine's shaper, while expected Hebrew is written out as
// literals.
class LocaleTextTest : public LocaleTest {
  protected:
    // A label carrying a localised text component with `id`, switched on once its settings are made.
    LocaleText_uGUI& Localised(const std::string& id, const std::string& authored = "Authored",
                               const std::function<void(LocaleText_uGUI&)>& settings = {}) {
        engine::Text& text = Label("Text_" + id, {600, 100}, authored);
        // While the object is inactive the component is not enabled, so txtID and the settings are
        // in place when SetActive(true) enables it and it writes its text for the first time.
        text.gameObject().SetActive(false);
        auto& localised = text.gameObject().AddComponent<LocaleText_uGUI>();
        localised.txtID = id;
        // The default argument is an empty std::function, which tests as false; calling it would
        // throw std::bad_function_call.
        if (settings)
            settings(localised);
        text.gameObject().SetActive(true);
        return localised;
    }
    // Goes through the component's own reference without a null check, so pass labels that
    // Localised() has already switched on.
    engine::Text& TextOf(LocaleText_uGUI& l) { return *l.thisText; }
    // Seconds on the runtime's own clock, so the timing tests measure the frames they run
    // themselves.
    double Now() { return Runtime().clock().time; }
    // Shapes with the default digit style; the about-page cases pass DigitStyle::Arabic explicitly
    // instead.
    static std::string Shaped(const std::string& text) { return engine::ArabicShaper::Shape(text); }
};

// A lookup that misses during a change leaves the element as it was, so the text found in English
// outlives both the German and the Chinese table. The label with an empty id takes no part in any
// change.
TEST_F(LocaleTextTest, IdsFollowEveryChangeAndAMissingIdKeepsTheText) {
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello");
    auto& english = Localised("txt_onlyEnglish");
    auto& none = Localised("", "Left alone");
    EXPECT_EQ(TextOf(hello).text(), "Hello") << "set when enabled";
    EXPECT_EQ(TextOf(english).text(), "Only in English");
    ChangeAndWait(manager, "DE");
    EXPECT_EQ(TextOf(hello).text(), "Hallo");
    EXPECT_EQ(TextOf(english).text(), "Only in English");
    ChangeAndWait(manager, "ZHsi");
    EXPECT_EQ(TextOf(english).text(), "Only in English") << "still kept after a second change";
    EXPECT_EQ(TextOf(none).text(), "Left alone");
}

// Two cases that are easily confused: an id the table lacks keeps the old text, while an entry
// holding the empty marker clears it.
TEST_F(LocaleTextTest, TheEmptyMarkerEmptiesTheElement) {
    StartManager();
    auto& empty = Localised("txt_empty");
    EXPECT_EQ(TextOf(empty).text(), "");
    engine::Text& plain = Label("Plain", {200, 50}, "Was here");
    // The missing id goes first, so "Was here" is still standing when the marker is applied and
    // the empty result can only come from the marker.
    LocalizationExtention::setTextWithID(&plain, "txt_missing");
    EXPECT_EQ(plain.text(), "Was here");
    LocalizationExtention::setTextWithID(&plain, "txt_empty");
    EXPECT_EQ(plain.text(), "");
    EXPECT_EQ(LocalizationExtention::GetTextID(&plain), std::nullopt) << "no component, nothing recorded";
    LocalizationExtention::setTextWithID(nullptr, "txt_hello");  // no element: nothing happens
}

TEST_F(LocaleTextTest, LookupsNeedAManagerWithATable) {
    // StartManager() is avoided here, because other tests read table texts straight after it and
    // the stages before the table is full could not be seen.
    Runtime();
    EXPECT_EQ(LocalizationExtention::GetTextFromID("txt_hello"), "") << "no manager";
    // Instance() creates the manager on demand, but its table arrives later; until then a lookup
    // answers with an empty string.
    LocaleManager& manager = *LocaleManager::Instance();
    EXPECT_EQ(LocalizationExtention::GetTextFromID("txt_hello"), "") << "table still filling";
    WaitForTable(manager);
    EXPECT_EQ(LocalizationExtention::GetTextFromID("txt_hello"), "Hello");
}

// The replacements are a pair, the text to find and the text to put in its place, and one pair
// fills both places in the English sentence. The element records just the id, so the next language
// change writes the German sentence with its ### still in it.
TEST_F(LocaleTextTest, AFormattedTextRecordsItsIdAndIsReappliedUnreplaced) {
    LocaleManager& manager = StartManager();
    // Starts without an id, so the one read back below must have been recorded by the setter.
    auto& confirm = Localised("");
    LocalizationExtention::setFormattedTextWithID(&TextOf(confirm), "txtDeleteProfileConfirm", {"###", "Mia"});
    EXPECT_EQ(TextOf(confirm).text(), "Delete Mia? Mia will be gone.");
    EXPECT_EQ(LocalizationExtention::GetTextID(&TextOf(confirm)), "txtDeleteProfileConfirm");
    ChangeAndWait(manager, "DE");
    EXPECT_EQ(TextOf(confirm).text(), "### löschen?");
    // In English this id holds the marker that clears an element. German has no such entry, so the
    // sentence already showing stays.
    LocalizationExtention::setFormattedTextWithID(&TextOf(confirm), "txt_empty", {"###", "Mia"});
    EXPECT_EQ(TextOf(confirm).text(), "### löschen?") << "missing in German";
}

TEST_F(LocaleTextTest, TheIndianSignatureReplacesTheFoundersNameInEnglish) {
    StartManager();
    // The country is set before the controller is made, and the frame after that lets the
    // controller start with it. The lower-case code has to be recognised as well.
    Runtime().device().country = "in";
    engine::GameObject::Create("ShopController").AddComponent<ShopController>();
    Runtime().Frame();
    engine::Text& text = Label("Signature", {300, 50});
    LocalizationExtention::setTextWithID(&text, "txt_messagefromwendo1");
    EXPECT_EQ(text.text(), LocalizationExtention::IndiaSignatureName);
    Runtime().device().country = "US";
    // Start() is run again so that the controller takes up the new country before the id is
    // applied once more.
    ShopController::Instance->Start();
    LocalizationExtention::setTextWithID(&text, "txt_messagefromwendo1");
    EXPECT_EQ(text.text(), "Robin");
}

TEST_F(LocaleTextTest, TheLanguageFontIsTakenUnlessTheTextKeepsItsOwn) {
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello");
    // This flag makes the component leave the element's font alone when the language brings its
    // own.
    auto& own = Localised("txt_hello", "", [](LocaleText_uGUI& l) { l.IsZumpoFriendstext = true; });
    const auto original = TextOf(hello).font();
    // Two null fonts would compare equal, so the later font checks mean something only if the
    // label has one to begin with.
    ASSERT_NE(original, nullptr);
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(TextOf(hello).font(), manager.GetFontFromLocale("AR"));
    EXPECT_EQ(TextOf(own).font(), original);
    // German has no font of its own, so the first font must be put back; otherwise the Arabic one
    // would stay on the label.
    ChangeAndWait(manager, "DE");
    EXPECT_EQ(TextOf(hello).font(), original) << "a language without a font brings the default back";
}

// A change writes the plain table text straight away and the shaped form follows some frames
// later, so both states are checked. The controller is created first because the conversion waits
// for it.
TEST_F(LocaleTextTest, RightToLeftTextsAreConvertedAfterTheLayoutFrame) {
    CentralController();
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello");
    ChangeAndWait(manager, "AR");
    EXPECT_EQ(TextOf(hello).text(), "مرحبا بكم") << "the plain text first";
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(hello).text(), Shaped("مرحبا بكم"));
    ChangeAndWait(manager, "EN");
    EXPECT_EQ(TextOf(hello).text(), "Hello");
    // The same wait that was long enough to convert the Arabic text, so an unwanted conversion of
    // the English one would have shown by now.
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(hello).text(), "Hello") << "left-to-right texts are not converted";
}

// A label already showing that is given another id converts the new text in its own style at once, without
// having to be shown again.
TEST_F(LocaleTextTest, ANewIdOnAShowingLabelIsConvertedWithoutShowingItAgain) {
    CentralController();
    LocaleManager& manager = StartManager();
    ChangeAndWait(manager, "AR");
    struct Case {
        const char* name;
        std::function<void(LocaleText_uGUI&)> settings;
        std::string expected;
    };
    // One table entry, three outcomes: shaped with the default digits, shaped with Arabic digits,
    // and left exactly as the table has it.
    const Case cases[] = {
        {"plain", {}, Shaped("لدي 12 قلم")},
        {"about page digits", [](LocaleText_uGUI& l) { l.isAboutUs = true; },
         engine::ArabicShaper::Shape("لدي 12 قلم", engine::DigitStyle::Arabic)},
        {"english only", [](LocaleText_uGUI& l) { l.englishText = true; }, "لدي 12 قلم"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& label = Localised("txt_hello", "", c.settings);
        // Lets the conversion of the first text finish, so it cannot be mistaken for the one the
        // new id must start.
        Runtime().RunFrames(4);
        LocalizationExtention::setTextWithID(&TextOf(label), "txt_count");
        // The setter stores the new id in the component too, and the pending conversion and later
        // language changes work from it.
        EXPECT_EQ(label.txtID, "txt_count");
        Runtime().RunFrames(4);
        EXPECT_EQ(TextOf(label).text(), c.expected);
    }
}

TEST_F(LocaleTextTest, ATextMadeBeforeTheCentralControllerIsConvertedOnceItIsUp) {
    LocaleManager& manager = StartManager();
    ChangeAndWait(manager, "AR");
    auto& hello = Localised("txt_hello");  // a screen of the scene, made while the language is already Arabic
    Runtime().RunFrames(4);
    // The conversion stays outstanding while the controller is missing. Once the controller
    // exists, a few frames complete it without another language change and without showing the
    // label again.
    EXPECT_EQ(TextOf(hello).text(), "مرحبا بكم") << "the plain text while there is no central controller";
    CentralController();
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(hello).text(), Shaped("مرحبا بكم"));
}

TEST_F(LocaleTextTest, EnglishTextsAndNoCentralControllerStayUnconverted) {
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello");
    ChangeAndWait(manager, "AR");
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(hello).text(), "مرحبا بكم") << "without the central controller";
    CentralController();
    // The controller is up by now, so englishText alone accounts for this label keeping its plain
    // text.
    auto& english = Localised("txt_hello", "", [](LocaleText_uGUI& l) { l.englishText = true; });
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(english).text(), "مرحبا بكم");
}

// The first two ids are exempt from conversion by name, so their Hebrew stays in the order the
// table holds it.
TEST_F(LocaleTextTest, TwoHebrewTextsAreSetButNotConverted) {
    CentralController();
    LocaleManager& manager = StartManager();
    auto& tag = Localised("txt_tagus");
    auto& featured = Localised("txt_getfeaturedon");
    auto& hello = Localised("txt_hello");
    ChangeAndWait(manager, "IW");
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(tag).text(), "תייגו אותנו");
    EXPECT_EQ(TextOf(featured).text(), "הופיעו");
    // The Hebrew word is written back to front and the two words change places, while the Latin
    // letters keep their order.
    EXPECT_EQ(TextOf(hello).text(), "abc םולש") << "other Hebrew texts are wrapped";
}

// With a delay of 0.5 the expected course is: plain text at 0, transparent at about 0.5, converted
// and opaque again at about 1.0.
TEST_F(LocaleTextTest, TheFadeLastsFromTheLayoutFrameToTheConversion) {
    CentralController();
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello", "", [](LocaleText_uGUI& l) {
        l.delayedLoad = 0.5f;
        l.isFadeOutColor = true;
    });
    ChangeAndWait(manager, "AR");
    const double changed = Now();
    // -1 means not seen yet, as the clock gives no negative times.
    double faded = -1, converted = -1;
    // Stops at the conversion or after 120 frames, so a conversion that fails to come ends in the
    // assertions below instead of an endless loop.
    for (int i = 0; i < 120 && converted < 0; ++i) {
        Runtime().Frame();
        const float alpha = TextOf(hello).color().a;
        if (faded < 0 && alpha == 0)
            faded = Now();
        // Text and alpha are compared in the same frame: the shaped text must not show up while
        // still transparent, nor the plain text turn opaque again early.
        if (TextOf(hello).text() == Shaped("مرحبا بكم")) {
            converted = Now();
            EXPECT_EQ(alpha, 1) << "opaque again once converted";
        } else if (faded >= 0) {
            EXPECT_EQ(alpha, 0) << "transparent until converted";
        }
    }
    ASSERT_GE(faded, 0);
    ASSERT_GE(converted, 0);
    // The tolerance of 0.05 leaves room for the layout frame and for the time being sampled once
    // per frame.
    EXPECT_NEAR(faded - changed, 0.5, 0.05) << "the delay, then the layout frame";
    EXPECT_NEAR(converted - faded, 0.5, 0.05) << "the delay again before the conversion";
}

TEST_F(LocaleTextTest, DisablingCancelsThePendingConversion) {
    CentralController();
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello", "", [](LocaleText_uGUI& l) { l.delayedLoad = 0.5f; });
    ChangeAndWait(manager, "AR");
    // 0.2 falls inside the first wait of 0.5, so the conversion is still pending when the
    // component is disabled.
    Runtime().RunFor(0.2);
    hello.SetEnabled(false);
    // 1.5 exceeds both waits together, 0.5 + 0.5, so a conversion that was not cancelled would
    // have appeared.
    Runtime().RunFor(1.5);
    EXPECT_EQ(TextOf(hello).text(), "مرحبا بكم");
    // Without this the label would still hold the plain text, and the next check could not tell
    // whether enabling wrote it again.
    TextOf(hello).SetText("Stale");
    hello.SetEnabled(true);
    EXPECT_EQ(TextOf(hello).text(), "مرحبا بكم") << "enabling sets the text again";
    Runtime().RunFor(1.5);
    EXPECT_EQ(TextOf(hello).text(), Shaped("مرحبا بكم")) << "and converts it anew";
}

TEST_F(LocaleTextTest, RepeatedConversionsGiveTheSameText) {
    CentralController();
    LocaleManager& manager = StartManager();
    auto& hello = Localised("txt_hello", "", [](LocaleText_uGUI& l) { l.RepeatTextConversionForRTL = true; });
    ChangeAndWait(manager, "AR");
    // Each conversion starts from the table text: overwrite the element and watch it come back.
    int conversions = 0;
    // Runs on after the third conversion, so a fourth one within these frames would be counted and
    // fail the test.
    for (int i = 0; i < 120; ++i) {
        Runtime().Frame();
        if (TextOf(hello).text() == Shaped("مرحبا بكم")) {
            ++conversions;
            // Left in place, the shaped text would be counted again in every following frame.
            // Overwriting it means that each count stands for a fresh conversion.
            TextOf(hello).SetText("Overwritten");
        }
    }
    EXPECT_EQ(conversions, 3) << "the first conversion and two repeats";
}

// Arabic, Persian and Urdu have styles of their own; Hebrew, English and an empty code give 0. The
// lower-case "ur" shows that the code's case does not matter there.
TEST_F(LocaleTextTest, DigitStylesPerLanguage) {
    struct Case {
        const char* code;
        int style;
    };
    for (const Case& c : {Case{"FA", 2}, Case{"ur", 3}, Case{"AR", 1}, Case{"IW", 0}, Case{"", 0}, Case{"EN", 0}})
        EXPECT_EQ(LocaleText_uGUI::GetNumberFormatForLanguage(c.code), c.style) << c.code;
}

TEST_F(LocaleTextTest, TheAboutPageConversionUsesTheLanguagesDigits) {
    CentralController();
    LocaleManager& manager = StartManager();
    // Here the digits are checked after a language change, whereas the label cases above reach
    // them by setting a new id.
    auto& count = Localised("txt_count", "", [](LocaleText_uGUI& l) { l.isAboutUs = true; });
    ChangeAndWait(manager, "AR");
    Runtime().RunFrames(4);
    EXPECT_EQ(TextOf(count).text(), engine::ArabicShaper::Shape("لدي 12 قلم", engine::DigitStyle::Arabic));
}

TEST_F(LocaleTextTest, WrappedArabicFollowsTheElementsLines) {
    CentralController();
    LocaleManager& manager = StartManager();
    auto& count = Localised("txt_count", "", [](LocaleText_uGUI& l) { l.iswrappingfixrequired = true; });
    // Narrowed before the change, because the conversion takes its line breaks from the element as
    // it is laid out when it runs.
    count.thisText->rectTransform()->SetSizeDelta({70, 200});
    ChangeAndWait(manager, "AR");
    Runtime().RunFrames(4);
    const std::string shown = TextOf(count).text();
    EXPECT_NE(shown.find('\n'), std::string::npos) << "a narrow element wraps: " << shown;
    // Finding "12" in one piece also shows that the digits keep their order although the text
    // around them is converted.
    EXPECT_NE(shown.find("12"), std::string::npos) << "Latin digits";
}

// A filled-in line has no table text a localised label could convert later: it must leave the setter in the
// same right-to-left form a wrapping localised label of that line gets, else Arabic shows unjoined letters in
// reverse and Hebrew words read backwards.
TEST_F(LocaleTextTest, AFormattedLineReadsRightToLeftLikeTheOtherLabels) {
    CentralController();
    LocaleManager& manager = StartManager();
    for (const char* code : {"AR", "IW", "UR"}) {
        SCOPED_TRACE(code);
        ChangeAndWait(manager, code);
        auto& label =
            Localised("txtDeleteProfileConfirm", "", [](LocaleText_uGUI& l) { l.iswrappingfixrequired = true; });
        // Set before any further frame runs, so the label's deferred conversion already wraps at a
        // width of 160.
        TextOf(label).rectTransform()->SetSizeDelta({160, 300});
        Runtime().RunFrames(4);
        const std::string plain = manager.GetTextFromID("txtDeleteProfileConfirm");
        const std::string converted = TextOf(label).text();
        ASSERT_NE(converted, plain) << "the label was converted";
        EXPECT_NE(converted.find('\n'), std::string::npos) << "a narrow label wraps: " << converted;

        engine::Text& formatted = Label(std::string("Formatted") + code, {160, 300});
        // Replacing ### with itself leaves the sentence unchanged, so the result can be compared
        // directly with the label of the same size. No frame runs in between: the setter has to
        // convert at once.
        LocalizationExtention::setFormattedTextWithID(&formatted, "txtDeleteProfileConfirm", {"###", "###"});
        EXPECT_EQ(formatted.text(), converted);

        engine::Text& wide = Label(std::string("Wide") + code, {900, 100});
        LocalizationExtention::setFormattedTextWithID(&wide, "txtDeleteProfileConfirm", {"###", "Mia"});
        std::string filled = plain;
        // Fills just the first ###, so the Arabic and Urdu test sentences must hold it once. If it
        // were absent, find() would return npos and replace() would throw.
        filled.replace(filled.find("###"), 3, "Mia");
        if (std::string(code) == "IW")
            EXPECT_EQ(wide.text(), "םירויצה לכ תאו Mia תא קוחמל") << "words mirrored, Latin name kept";
        else
            EXPECT_EQ(wide.text(), Shaped(filled)) << "one line: the whole line shaped";
    }
    ChangeAndWait(manager, "EN");
    // As narrow as the wrapped labels above, yet a left-to-right line gets no line breaks written
    // into it.
    engine::Text& english = Label("FormattedEnglish", {160, 300});
    LocalizationExtention::setFormattedTextWithID(&english, "txtDeleteProfileConfirm", {"###", "Mia"});
    EXPECT_EQ(english.text(), "Delete Mia? Mia will be gone.") << "left to right: as filled";
}

}  // namespace
