#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Display forms spelled as code points, so that a failure shows which form is wrong.
std::u32string Shaped(std::string_view text, DigitStyle digits = DigitStyle::Latin) {
    return DecodeUtf8(ArabicShaper::Shape(text, digits));
}

// Display order of the words below (first character is drawn leftmost).
const std::u32string kSalam = U"\uFEE1\uFEFC\uFEB3";  // سلام: meem isolated, lam-alef final, seen initial
const std::u32string kMarhaba = U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";  // مرحبا: alef final ... meem initial

TEST(ArabicShaper, WordsTakeJoiningFormsAndLigaturesInDisplayOrder) {
    struct Case {
        const char* text;
        std::u32string display;
    };
    const std::vector<Case> cases = {
        {"سلام", kSalam},
        {"مرحبا", kMarhaba},
        {"ب", U"\uFE8F"},                          // beh alone: isolated
        {"بب", U"\uFE90\uFE91"},                   // initial then final, drawn final first
        {"ببب", U"\uFE90\uFE92\uFE91"},            // final, medial, initial
        {"لا", U"\uFEFB"},                         // lam-alef isolated ligature replaces both letters
        {"سلام مرحبا", kMarhaba + U" " + kSalam},  // words in right-to-left order
        {"پدر", U"\uFEAD\uFEAA\uFB58"},    // Persian peh initial (Presentation Forms-A), dal final, reh isolated
        {"بَ", U"\uFE8F\u064E"},            // a vowel mark stays after its letter
        {"(سلام)", U"(" + kSalam + U")"},  // brackets are mirrored so they still enclose the word
        {"", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shaped(c.text), c.display) << c.text;
    }
}

TEST(ArabicShaper, LatinRunsKeepTheirOrderInsideRightToLeftText) {
    EXPECT_EQ(Shaped("مرحبا abc def"), U"abc def " + kMarhaba);
    EXPECT_EQ(Shaped("abc سلام"), kSalam + U" abc") << "the paragraph is right to left even when it starts in Latin";
    EXPECT_EQ(Shaped("سلام!"), U"!" + kSalam);
}

TEST(ArabicShaper, EachLineIsItsOwnParagraph) {
    EXPECT_EQ(Shaped("سلام\nمرحبا"), kSalam + U"\n" + kMarhaba);
    EXPECT_EQ(Shaped("سلام\r\nمرحبا\n"), kSalam + U"\n" + kMarhaba + U"\n");
    // Joining never crosses a line break: the letters on both sides take end forms.
    EXPECT_EQ(Shaped("ب\nب"), U"\uFE8F\n\uFE8F");
}

TEST(ArabicShaper, DigitsFollowEachStyle) {
    struct Case {
        DigitStyle style;
        std::u32string digits;
    };
    const std::vector<Case> cases = {
        {DigitStyle::Latin, U"2024"},
        {DigitStyle::Arabic, U"\u0662\u0660\u0662\u0664"},
        {DigitStyle::Persian, U"\u06F2\u06F0\u06F2\u06F4"},
        {DigitStyle::Urdu, U"\u06F2\u06F0\u06F2\u06F4"},
    };
    for (const Case& c : cases) {
        // In a sentence the number stays one left-to-right run, to the left of the word before it.
        EXPECT_EQ(Shaped("سلام 2024", c.style), c.digits + U" " + kSalam) << static_cast<int>(c.style);
        EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeNumber("2024", c.style)), c.digits);
        EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeNumber(2024, c.style)), c.digits);
        EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap("2024", std::vector<int>{0}, c.style)), c.digits);
    }
}

TEST(ArabicShaper, NumberShapingChangesOnlyDigits) {
    EXPECT_EQ(ArabicShaper::ShapeNumber("3/10", DigitStyle::Arabic), "٣/١٠");
    EXPECT_EQ(ArabicShaper::ShapeNumber(-15, DigitStyle::Persian), "-۱۵");
    EXPECT_EQ(ArabicShaper::ShapeNumber("12.5%", DigitStyle::Urdu), "۱۲.۵%");
    // Digits of another script become the chosen style; Latin keeps digits as they are written.
    EXPECT_EQ(ArabicShaper::ShapeNumber("٢٠٢٤", DigitStyle::Persian), "۲۰۲۴");
    EXPECT_EQ(ArabicShaper::ShapeNumber("۲۰۲۴", DigitStyle::Arabic), "٢٠٢٤");
    EXPECT_EQ(ArabicShaper::ShapeNumber("٢٠٢٤", DigitStyle::Latin), "٢٠٢٤");
}

TEST(ArabicShaper, DigitStyleFromNumberFallsBackToLatin) {
    EXPECT_EQ(DigitStyleFromNumber(0), DigitStyle::Latin);
    EXPECT_EQ(DigitStyleFromNumber(1), DigitStyle::Arabic);
    EXPECT_EQ(DigitStyleFromNumber(2), DigitStyle::Persian);
    EXPECT_EQ(DigitStyleFromNumber(3), DigitStyle::Urdu);
    EXPECT_EQ(DigitStyleFromNumber(4), DigitStyle::Latin);
    EXPECT_EQ(DigitStyleFromNumber(-1), DigitStyle::Latin);
}

TEST(ArabicShaper, WrapCutsAtTheElementsLineStarts) {
    // Line starts count characters, not bytes: "سلام " is 5 characters (10 bytes).
    const std::string text = "سلام مرحبا سلام";
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap(text, std::vector<int>{0, 5, 11})),
              kSalam + U"\n" + kMarhaba + U"\n" + kSalam);
    // One line is the one-run shaping.
    EXPECT_EQ(ArabicShaper::ShapeAndWrap(text, std::vector<int>{0}), ArabicShaper::Shape(text));
    // Two words on the first line keep the right-to-left word order within it.
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap(text, std::vector<int>{0, 11})),
              kMarhaba + U" " + kSalam + U"\n" + kSalam);
}

TEST(ArabicShaper, WrapReordersEachLineWithinItsParagraph) {
    // The second line starts with a Latin word; the paragraph stays right to left, so it is drawn at the right.
    const std::string text = "مرحبا abc def سلام";
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap(text, std::vector<int>{0, 10})),
              U"abc " + kMarhaba + U"\n" + kSalam + U" def");
}

TEST(ArabicShaper, WrapTrimsLinesAndKeepsBreaksOfTheText) {
    // A break inside the text ends its line; the line break itself is trimmed away.
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap("سلام\nمرحبا", std::vector<int>{0, 5})), kSalam + U"\n" + kMarhaba);
    // A line that spans a break (an element that did not break there) keeps it inside the line.
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap("سلام\nمرحبا", std::vector<int>{0})), kSalam + U"\n" + kMarhaba);
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap("  سلام   مرحبا  ", std::vector<int>{0, 9})),
              kSalam + U"\n" + kMarhaba);
}

TEST(ArabicShaper, WrapSkipsImpossibleLineStarts) {
    const std::string text = "سلام مرحبا";
    EXPECT_EQ(ArabicShaper::ShapeAndWrap(text, std::vector<int>{}), "");
    EXPECT_EQ(ArabicShaper::ShapeAndWrap("", std::vector<int>{0}), "");

    LogCapture log;
    Log::SetEchoToStderr(false);
    const std::string skipped = ArabicShaper::ShapeAndWrap(text, std::vector<int>{0, 99, 5, 3, -1, 5});
    Log::SetEchoToStderr(true);
    EXPECT_EQ(DecodeUtf8(skipped), kSalam + U"\n" + kMarhaba);
    EXPECT_EQ(log.lines().size(), 4u) << "one warning for each skipped start";
    // Characters before the first start are not on any line.
    EXPECT_EQ(DecodeUtf8(ArabicShaper::ShapeAndWrap(text, std::vector<int>{5})), kMarhaba);
}

}  // namespace
}  // namespace engine
