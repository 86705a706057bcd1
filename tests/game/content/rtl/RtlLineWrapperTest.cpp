// Right-to-left wrapping along the lines a text element lays the plain text out in: Hebrew word mirroring, Urdu
// per-line shaping, the about-page front end and the one-line fallback for elements without lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/content/rtl/AboutPageRtlLineWrapper.h"
#include "game/content/rtl/RtlLineWrapper.h"
#include "game/content/rtl/RtlText.h"
#include "tests/engine/ui/UITestScene.h"

using game::RtlLines;
using game::RtlText;

namespace {

using engine::Text;

Text& Label(uitest::UIScene& scene, engine::Vector2 size, float fontSize = 24) {
    Text& text = scene.Box("Label", {0, 0}, size).AddComponent<Text>();
    text.SetFontSize(fontSize);
    return text;
}

bool HasExtendedArabicDigits(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (c >= 0x06F0 && c <= 0x06F9)
            return true;
    return false;
}

TEST(RtlLineWrapper, HebrewWordsAreMirroredUnlessPlainLatin) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"שלום abc", "abc םולש"},          // the Latin word first, its letters kept
        {"שלום. עולם", "םלוע .םולש"},      // a word with a full stop is mirrored whole
        {"אב  גד", "דג  בא"},              // two spaces keep their empty word
        {"hello. a_b@9", "a_b@9 .olleh"},  // only [a-zA-Z0-9@_] keeps its order
        {"מחיר 100", "100 ריחמ"},
    };
    uitest::UIScene scene;
    Text& text = Label(scene, {1000, 100});
    for (const Case& c : cases) {
        EXPECT_EQ(RtlLineWrapper::WrapHebrew(c.in, text, 0), c.out) << c.in;
        EXPECT_EQ(text.text(), c.out) << "the result is also the element's text";
    }
}

TEST(RtlLineWrapper, HebrewKeepsTheElementsLineBreaks) {
    uitest::UIScene scene;
    Text& text = Label(scene, {200, 400});
    const std::string logical = "אחת שתיים שלוש ארבע חמש שש שבע שמונה";
    text.SetText(logical);
    text.ForceMeshUpdate();
    ASSERT_EQ(text.lineCount(), 3) << "the test wants a text laid out in three lines";
    std::vector<int> starts;
    for (const auto& line : text.lines())
        starts.push_back(line.startCharIdx);
    const std::vector<std::string> cut = RtlLineWrapper::CutLines(logical, starts);

    const std::string wrapped = RtlLineWrapper::WrapHebrew(logical, text, 0);
    std::string expected;
    for (size_t i = 0; i < cut.size(); ++i)
        expected += (i ? "\n" : "") + RtlLineWrapper::Trim(RtlLineWrapper::MirrorHebrewLine(cut[i]));
    EXPECT_EQ(wrapped, expected);
    EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 2);
    EXPECT_EQ(wrapped.substr(0, wrapped.find('\n')), "שולש םייתש תחא");
}

TEST(RtlLineWrapper, AnOwnNewlineStaysInsideItsLine) {
    uitest::UIScene scene;
    Text& text = Label(scene, {1000, 300});
    EXPECT_EQ(RtlLineWrapper::WrapHebrew("אב גד\nהו", text, 0), "דג בא\nוה");
}

TEST(RtlLineWrapper, UrduLinesKeepLatinDigitsWhateverTheStyle) {
    uitest::UIScene scene;
    Text& text = Label(scene, {1000, 100});
    const std::string wrapped = RtlLineWrapper::WrapUrdu("سلام 123", text, 3);
    EXPECT_EQ(wrapped, engine::ArabicShaper::Shape("سلام 123", engine::DigitStyle::Latin));
    EXPECT_NE(wrapped.find("123"), std::string::npos);
    EXPECT_FALSE(HasExtendedArabicDigits(wrapped));
    EXPECT_EQ(text.text(), wrapped);
}

TEST(RtlLineWrapper, NoLinesGiveTheOneLineFormInsteadOfAnEmptyText) {
    // The words come in reverse order, unmirrored; Urdu is one run in the given digit style.
    EXPECT_EQ(RtlLineWrapper::HebrewFromLines("אב גד", {}), "גד אב");
    EXPECT_EQ(RtlLineWrapper::UrduFromLines("سلام 12", {}, 3),
              engine::ArabicShaper::Shape("سلام 12", engine::DigitStyle::Urdu));
    EXPECT_FALSE(HasExtendedArabicDigits(RtlLineWrapper::UrduFromLines("سلام 12", {0}, 3)));

    // A text of nothing but markup lays out in no lines: the element still gets a text, in Arabic an empty one.
    uitest::UIScene scene;
    Text& text = Label(scene, {300, 100});
    EXPECT_EQ(RtlLineWrapper::WrapHebrew("<b></b>", text, 0), "<b></b>");
    EXPECT_EQ(text.lineCount(), 0);
    EXPECT_EQ(AboutPageRtlLineWrapper::WrapUrdu("<b></b>", &text, 3), "<b></b>");
    EXPECT_EQ(AboutPageRtlLineWrapper::Wrap("<b></b>", &text, 1), "<b></b>");
    EXPECT_EQ(RtlText::Form("<b></b>", "AR", text, RtlLines::ElementLines), "") << "no lines to shape";
}

TEST(AboutPageRtlLineWrapper, HiddenElementsAreLaidOutAndLeftHidden) {
    uitest::UIScene scene;
    Text& text = Label(scene, {1000, 100});
    text.gameObject().SetActive(false);
    text.SetEnabled(false);
    EXPECT_EQ(AboutPageRtlLineWrapper::WrapHebrew("שלום abc", &text, 0), "abc םולש");
    EXPECT_FALSE(text.gameObject().activeSelf());
    EXPECT_FALSE(text.enabled());

    Text& shown = Label(scene, {1000, 100});
    EXPECT_EQ(AboutPageRtlLineWrapper::WrapHebrew("שלום abc", &shown, 0), "abc םולש");
    EXPECT_TRUE(shown.gameObject().activeSelf());
    EXPECT_TRUE(shown.enabled());
}

TEST(AboutPageRtlLineWrapper, WrapsArabicIntoTheElementsLinesWithTheDigitStyle) {
    uitest::UIScene scene;
    Text& text = Label(scene, {1000, 100});
    const std::string logical = "لدي 12 قلم";
    EXPECT_EQ(AboutPageRtlLineWrapper::Wrap(logical, &text, 2),
              engine::ArabicShaper::ShapeAndWrap(logical, std::vector<int>{0}, engine::DigitStyle::Persian));
    EXPECT_EQ(AboutPageRtlLineWrapper::Shape(logical, 1),
              engine::ArabicShaper::Shape(logical, engine::DigitStyle::Arabic));
    EXPECT_EQ(AboutPageRtlLineWrapper::Wrap("", &text, 1), "");
    EXPECT_EQ(AboutPageRtlLineWrapper::WrapHebrew("אב", nullptr, 0), "אב") << "no element: the text as it is";
}

TEST(AboutPageRtlLineWrapper, ArabicLinesAreMeasuredInTheJoinedFormsTheElementDraws) {
    uitest::UIScene scene;
    Text& text = Label(scene, {1000, 100}, 32);
    const std::string logical = "مستشفى المستقبل يستقبل";
    text.SetText(logical);
    const float isolated = text.preferredWidth();
    text.SetText(AboutPageRtlLineWrapper::Shape(logical, 0));
    const float joined = text.preferredWidth();
    ASSERT_LT(joined + 8, isolated) << "joined letters are narrower";
    const std::string oneLine = engine::ArabicShaper::ShapeAndWrap(logical, std::vector<int>{0});

    // Wide enough for the joined line but not for the isolated letters: one line.
    text.rectTransform()->SetSizeDelta({(joined + isolated) / 2, 100});
    EXPECT_EQ(AboutPageRtlLineWrapper::Wrap(logical, &text, 0), oneLine);
    // Narrower than the joined line: the last word goes to a line of its own, and an own newline stays a break.
    text.rectTransform()->SetSizeDelta({joined - 4, 100});
    EXPECT_EQ(AboutPageRtlLineWrapper::Wrap(logical, &text, 0),
              engine::ArabicShaper::ShapeAndWrap(logical, std::vector<int>{0, 16}));
    text.rectTransform()->SetSizeDelta({1000, 100});
    EXPECT_EQ(AboutPageRtlLineWrapper::Wrap("سلام\nعليكم", &text, 0),
              engine::ArabicShaper::Shape("سلام", engine::DigitStyle::Latin) + "\n" +
                  engine::ArabicShaper::Shape("عليكم", engine::DigitStyle::Latin));
}

}  // namespace
