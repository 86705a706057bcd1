// Text layout: line starts after wrapping, forced breaks, best fit, alignment, rich text and display-order
// right-to-left text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// Puts the rectangle's lower left corner at the origin, with y growing upwards, and leaves every
// other setting at its default. The wrapping and truncation tests below depend on those defaults.
TextGenerationSettings Settings(float width, float height, float size = 20) {
    TextGenerationSettings s;
    s.fontSize = size;
    s.rect = {0, 0, width, height};
    return s;
}

// Collects the line starts as character indices, so that a whole layout can be compared with one
// list.
std::vector<int> Starts(const TextGenerator& g) {
    std::vector<int> out;
    for (const auto& l : g.lines())
        out.push_back(l.startCharIdx);
    return out;
}

TEST(TextGenerator, WrappedLinesStartAfterTheBreakingSpaces) {
    const std::string text = "one two three four five six seven";
    TextGenerator g;
    TextGenerationSettings s = Settings(120, 400);
    g.Populate(text, s);
    // An assertion rather than an expectation, because the loop below would have nothing to check
    // if the text stayed on one line.
    ASSERT_GE(g.lineCount(), 3);
    // Each line starts at a word, right after a space, and no line is wider than the rectangle.
    EXPECT_EQ(g.lines()[0].startCharIdx, 0);
    for (size_t i = 1; i < g.lines().size(); ++i) {
        int start = g.lines()[i].startCharIdx;
        ASSERT_GT(start, 0);
        // Indexing the string with a character index works only because this text is ASCII, where
        // characters and bytes coincide. The assertion above keeps start - 1 from going below
        // zero.
        EXPECT_EQ(text[start - 1], ' ') << "line " << i;
        EXPECT_NE(text[start], ' ');
        EXPECT_GT(start, g.lines()[i - 1].startCharIdx);
    }
    // The extra 0.01 allows for float rounding in the summed advances.
    for (const auto& l : g.lines())
        EXPECT_LE(l.width, 120.01f);
    // Wider rectangles give fewer lines; no wrapping gives one.
    TextGenerator wide;
    wide.Populate(text, Settings(2000, 400));
    EXPECT_EQ(Starts(wide), std::vector<int>{0});
}

TEST(TextGenerator, NewlinesForceLinesAndLongWordsBreakInside) {
    TextGenerator g;
    g.Populate("ab\ncd\n\nef", Settings(500, 400));
    // A newline belongs to the line it ends, so "cd" starts at 3, after the newline at 2. The
    // empty line starts at its own newline, 6, and "ef" at 7.
    EXPECT_EQ(Starts(g), (std::vector<int>{0, 3, 6, 7}));
    TextGenerator longWord;
    // There is no space to break at, so the word has to be cut between letters to keep within the
    // width.
    longWord.Populate("abcdefghijklmnopqrstuvwxyz", Settings(60, 400));
    EXPECT_GT(longWord.lineCount(), 2);
    for (const auto& l : longWord.lines())
        EXPECT_LE(l.width, 60.01f);
}

TEST(TextGenerator, LineStartsCountCodePointsAndBytes) {
    // Cyrillic letters take two bytes each.
    const std::string text = "\xD0\xB4\xD0\xB0 \xD0\xB4\xD0\xB0 \xD0\xB4\xD0\xB0";  // "да да да"
    TextGenerator g;
    // A width of 30 holds one of these words at size 20 but not two, which gives a line for each
    // word.
    g.Populate(text, Settings(30, 400));
    ASSERT_EQ(g.lineCount(), 3);
    EXPECT_EQ(Starts(g), (std::vector<int>{0, 3, 6}));
    // Each word with its space is 3 characters but 5 bytes, so character starts 0, 3, 6 go with
    // byte starts 0, 5, 10.
    EXPECT_EQ(g.lines()[1].startByte, 5);
    EXPECT_EQ(g.lines()[2].startByte, 10);
}

TEST(TextGenerator, EmptyTextHasNoLines) {
    TextGenerator g;
    g.Populate("", Settings(100, 100));
    EXPECT_EQ(g.lineCount(), 0);
    EXPECT_TRUE(g.quads().empty());
}

TEST(TextGenerator, BestFitTakesTheLargestSizeThatFits) {
    // The font size of 14 is not an upper limit once best fit is on: the result must exceed it and
    // is bounded by the minimum and maximum sizes set below.
    TextGenerationSettings s = Settings(200, 40, 14);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 8;
    s.resizeTextMaxSize = 60;
    TextGenerator g;
    g.Populate("Hello", s);
    const float fit = g.fontSizeUsed();
    EXPECT_GT(fit, 14);
    EXPECT_LE(fit, 60);
    EXPECT_LE(g.textHeight(), 40.01f);
    // One size more would not fit.
    TextGenerationSettings bigger = s;
    bigger.resizeTextForBestFit = false;
    bigger.fontSize = fit + 1;
    TextGenerator check;
    check.Populate("Hello", bigger);
    // Any one of the three signs is enough. With wrapping on, a word that is too wide may show up
    // as a second line and not as a larger width.
    EXPECT_TRUE(check.textHeight() > 40.01f || check.textWidth() > 200.01f || check.lineCount() > 1);
    // A text that cannot fit even at the minimum gets the minimum.
    s.rect = {0, 0, 10, 5};
    // The same generator is filled again, so the result of the first text must be replaced in
    // full.
    g.Populate("Hello there", s);
    EXPECT_EQ(g.fontSizeUsed(), 8);
}

TEST(TextGenerator, NineWayAlignmentPlacesTheInk) {
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/top, 1 centre, 2 right/bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::MiddleCenter, 1, 1},
                          {TextAnchor::LowerRight, 2, 2}, {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::MiddleLeft, 0, 1}};
    for (const Case& c : cases) {
        TextGenerationSettings s = Settings(400, 300, 30);
        s.alignment = c.anchor;
        TextGenerator g;
        g.Populate("Mm", s);
        ASSERT_FALSE(g.quads().empty());
        // The limits start inside out so that the first quad replaces all four of them.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& q : g.quads()) {
            x0 = std::min(x0, q.min.x);
            x1 = std::max(x1, q.max.x);
            y0 = std::min(y0, q.min.y);
            y1 = std::max(y1, q.max.y);
        }
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // The targets lie near the edges or at the middle of the 400 x 300 rectangle: x 25, 200 or
        // 375, and y 280, 150 or 20, the top having the larger y. Neighbouring targets are at
        // least 130 apart, so a tolerance of 30 absorbs the glyphs' own size without mistaking one
        // anchor for another.
        EXPECT_NEAR(cx, c.column == 0 ? 25 : c.column == 1 ? 200 : 375, 30) << static_cast<int>(c.anchor);
        EXPECT_NEAR(cy, c.row == 0 ? 280 : c.row == 1 ? 150 : 20, 30) << static_cast<int>(c.anchor);
    }
}

TEST(TextGenerator, LineSpacingSpreadsLines) {
    TextGenerator single, doubled;
    TextGenerationSettings s = Settings(500, 500);
    single.Populate("a\nb", s);
    s.lineSpacing = 2;
    doubled.Populate("a\nb", s);
    // topY falls from line to line, so the upper line minus the lower one gives a positive gap.
    const float gap1 = single.lines()[0].topY - single.lines()[1].topY;
    const float gap2 = doubled.lines()[0].topY - doubled.lines()[1].topY;
    EXPECT_NEAR(gap2, 2 * gap1, 0.01f);
}

TEST(TextGenerator, TruncateHidesLinesBelowTheRectangle) {
    // A height of 30 has room for one line of size 20 but not for two.
    TextGenerationSettings s = Settings(500, 30, 20);
    TextGenerator g;
    g.Populate("a\nb\nc", s);
    EXPECT_EQ(g.lineCount(), 3);  // every line is reported
    for (const auto& q : g.quads())
        EXPECT_EQ(q.charIndex, 0);  // only the first is drawn
    s.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate("a\nb\nc", s);
    // Three letters give three quads; the newlines count as characters but draw nothing.
    EXPECT_EQ(g.quads().size(), 3u);
}

TEST(RichText, TagsStyleCharactersAndUnknownTagsStayText) {
    auto chars = RichText::Parse("a<b>b</b><color=#FF0000>c</color><i>d</i><size=30>e</size><x>", true);
    std::string plain;
    for (const auto& c : chars)
        Utf8::Append(plain, c.cp);
    EXPECT_EQ(plain, "abcde<x>");
    EXPECT_FALSE(chars[0].style.bold);
    EXPECT_TRUE(chars[1].style.bold);
    EXPECT_TRUE(chars[2].style.hasColor);
    // Six hex digits carry no alpha, so the colour comes out opaque.
    EXPECT_EQ(chars[2].style.color, Color(1, 0, 0, 1));
    EXPECT_TRUE(chars[3].style.italic);
    EXPECT_EQ(chars[4].style.size, 30);
    // "a" is 0, "<b>" takes 1 to 3, "b" is 4, "</b>" takes 5 to 8 and the 15 characters of the
    // colour tag take 9 to 23, which leaves "c" at 24.
    EXPECT_EQ(chars[2].sourceIndex, 24);  // indices count the tags
    auto off = RichText::Parse("<b>x</b>", false);
    // With rich text off the tags are plain characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(off.size(), 8u);
    Color named;
    EXPECT_TRUE(RichText::ParseColor("yellow", named));
    EXPECT_FALSE(RichText::ParseColor("#12", named));
}

TEST(TextGenerator, RightToLeftTextKeepsItsDisplayOrder) {
    // Arabic presentation forms and Hebrew letters as the right-to-left layer hands them over: in display
    // order already. Glyphs must advance left to right in the order given.
    const std::string samples[] = {"\xEF\xBB\xB7\xEF\xBA\x8E \xEF\xBA\x91\xEF\xBA\xAE",  // ﻷﺎ ﺑﺮ
                                   "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"};                  // שלום
    for (const std::string& text : samples) {
        TextGenerator g;
        g.Populate(text, Settings(1000, 100, 30));
        std::vector<std::pair<int, float>> order;
        // Pairs each glyph's place in the text with its left edge. If layout reversed the text a
        // second time, x would fall while the index rose.
        for (const auto& q : g.quads())
            order.push_back({q.charIndex, q.min.x});
        ASSERT_GE(order.size(), 3u);
        for (size_t i = 1; i < order.size(); ++i) {
            EXPECT_GT(order[i].first, order[i - 1].first);
            EXPECT_GT(order[i].second, order[i - 1].second);
        }
    }
}

TEST(Fonts, EveryScriptOfTheGameFindsAGlyph) {
    const char* samples[] = {"A",
                             "\xD0\x96",
                             "\xCE\xA9",
                             "\xD8\xB9",
                             "\xD7\x90",
                             "\xE0\xA4\x95",
                             "\xE0\xA6\x95",
                             "\xE0\xA8\x95",
                             "\xE0\xAA\x95",
                             "\xE0\xAC\x95",
                             "\xE0\xAE\x95",
                             "\xE0\xB0\x95",
                             "\xE0\xB2\x95",
                             "\xE0\xB4\x95",
                             "\xE0\xB6\x9A",
                             "\xE0\xB8\x81",
                             "\xE1\x9E\x80",
                             "\xE1\x80\x80",
                             "\xE1\x83\x90",
                             "\xD5\xA1",
                             "\xE1\x88\x80",
                             "\xE4\xB8\xAD",
                             "\xE3\x81\x82",
                             "\xED\x95\x9C"};
    auto font = Font::Default();
    for (const char* s : samples) {
        char32_t cp = Utf8::Decode(s)[0].value;
        FontFace* face = font->FaceFor(cp);
        ASSERT_NE(face, nullptr) << s;
        // A face that is not null is not proof enough, since a fallback could return one that
        // lacks the character.
        EXPECT_TRUE(face->HasGlyph(cp)) << s;
    }
}

TEST(TextGenerator, ShapingJoinsDevanagariClusters) {
    // "क्ष" is one conjunct: shaping gives fewer glyphs than characters, and one line start.
    TextGenerator g;
    g.Populate("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7", Settings(500, 100, 30));
    EXPECT_EQ(g.lineCount(), 1);
    // Without shaping, the three code points would give three glyphs. The range of one or two
    // leaves room for fonts that build the conjunct from two pieces.
    EXPECT_LT(g.quads().size(), 3u);
    EXPECT_GE(g.quads().size(), 1u);
}

}  // namespace

namespace {

// The ink of a generated text: the smallest and largest x of its glyph quads.
std::pair<float, float> Ink(const TextGenerator& g) {
    // With no quads the result stays inside out, lo above hi, so callers need to check for quads
    // first.
    float lo = 1e9f, hi = -1e9f;
    for (const TextGlyphQuad& q : g.quads()) {
        lo = std::min(lo, q.min.x);
        hi = std::max(hi, q.max.x);
    }
    return {lo, hi};
}

// Aligned by geometry, a line's ink meets the edge (or centre) of its rectangle, whatever its side bearings.
TEST(TextGenerator, AlignByGeometryPutsTheInkOnTheEdge) {
    for (TextAnchor anchor : {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight}) {
        SCOPED_TRACE(static_cast<int>(anchor));
        TextGenerationSettings s = Settings(300, 100, 40);
        s.alignment = anchor;
        TextGenerator byAdvance, byInk;
        // Both generators get the same settings apart from alignByGeometry, so any difference
        // between them comes from that flag.
        byAdvance.Populate("017", s);
        s.alignByGeometry = true;
        byInk.Populate("017", s);
        ASSERT_FALSE(byInk.quads().empty());
        const auto [lo, hi] = Ink(byInk);
        if (anchor == TextAnchor::MiddleLeft)
            EXPECT_NEAR(lo, 0, 0.01f);
        else if (anchor == TextAnchor::MiddleRight)
            EXPECT_NEAR(hi, 300, 0.01f);
        else
            EXPECT_NEAR((lo + hi) / 2, 150, 0.01f);
        const auto [advanceLo, advanceHi] = Ink(byAdvance);
        // Equal ink widths show that the line was shifted as a whole, with no change to scale or
        // glyph spacing.
        EXPECT_NEAR(hi - lo, advanceHi - advanceLo, 0.01f) << "the line only moves";
        EXPECT_EQ(byInk.lines().size(), byAdvance.lines().size());
    }
}

}  // namespace
