/*
 * Turns logical-order text into display order in stages: decode to code points, replace digits,
 * split into paragraphs, resolve and shape each with FriBidi, then reorder and encode. Resolving
 * is done once per paragraph and reordering once per displayed line, so a wrapped line keeps the
 * letter forms and direction levels its whole paragraph gave it. Indices count code points
 * throughout, and each step before reordering keeps the length unchanged so that line starts stay
 * valid. Numbers take a shorter path that changes digits alone.
 */
#include "engine/text/ArabicShaper.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <fribidi.h>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One line of the input (up to "\n"), resolved and shaped in logical order, ready to be reordered in parts.
struct Paragraph {
    std::size_t begin = 0;  // code point index in the whole text
    std::size_t end = 0;    // one past its last character, the line break not included
    // These three arrays run in parallel, one item per source character. A ligature leaves a
    // filler in its second slot instead of shortening the text, so source indices still fit.
    std::vector<FriBidiChar> shaped;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // While false, Reorder leaves the characters in logical order.
    bool resolved = false;
};

char32_t DigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return c - U'0';
    }
    if (c >= 0x0660 && c <= 0x0669) {
        return c - 0x0660;
    }
    if (c >= 0x06F0 && c <= 0x06F9) {
        return c - 0x06F0;
    }
    return 10;  // not a digit
}

void ApplyDigitStyle(std::u32string& text, DigitStyle style) {
    if (style == DigitStyle::Latin) {
        return;
    }
    // Persian and Urdu share one zero. The digit's value is added to it: 7 in Arabic style becomes
    // 0x0660 + 7 = U+0667. One code point replaces one, so indices don't move.
    const char32_t zero = style == DigitStyle::Arabic ? 0x0660 : 0x06F0;
    for (char32_t& c : text) {
        const char32_t value = DigitValue(c);
        if (value < 10) {
            c = zero + value;
        }
    }
}

// Marks that only steer the bidi algorithm, and the filler that ligature shaping leaves in the second slot.
bool IsInvisibleControl(char32_t c) {
    // These are dropped after reordering, since the algorithm needs them until then. The joiners
    // U+200C and U+200D are not matched and stay in the output.
    return c == FRIBIDI_CHAR_FILL || c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == U' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

Paragraph Resolve(std::u32string_view text, std::size_t begin, std::size_t end) {
    Paragraph paragraph;
    paragraph.begin = begin;
    paragraph.end = end;
    paragraph.shaped.assign(text.begin() + static_cast<std::ptrdiff_t>(begin),
                            text.begin() + static_cast<std::ptrdiff_t>(end));
    const auto length = static_cast<FriBidiStrIndex>(paragraph.shaped.size());
    if (length == 0) {
        paragraph.resolved = true;
        return paragraph;
    }
    paragraph.types.resize(paragraph.shaped.size());
    paragraph.levels.resize(paragraph.shaped.size());
    std::vector<FriBidiBracketType> brackets(paragraph.shaped.size());
    std::vector<FriBidiArabicProp> joining(paragraph.shaped.size());
    fribidi_get_bidi_types(paragraph.shaped.data(), length, paragraph.types.data());
    fribidi_get_bracket_types(paragraph.shaped.data(), length, paragraph.types.data(), brackets.data());
    // Zero means failure. Returning here leaves `resolved` false and the letters unshaped, as
    // joining and shaping both need the levels.
    if (fribidi_get_par_embedding_levels_ex(paragraph.types.data(), brackets.data(), length, &paragraph.base,
                                            paragraph.levels.data()) == 0) {
        Log::Error("ArabicShaper:", "bidi resolution failed; text left in logical order");
        return paragraph;
    }
    // Joining and shaping work on the logical order, with the resolved levels; mirroring swaps brackets in
    // right-to-left runs so that they still point the right way once reversed.
    fribidi_get_joining_types(paragraph.shaped.data(), length, joining.data());
    // Refines the joining types in place, using neighbours and levels; fribidi_shape then picks
    // each letter's form from them.
    fribidi_join_arabic(paragraph.types.data(), length, paragraph.levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, paragraph.levels.data(), length, joining.data(),
                  paragraph.shaped.data());
    paragraph.resolved = true;
    return paragraph;
}

// The characters [from, to) of the paragraph (indices within it) in display order, controls removed.
std::u32string Reorder(const Paragraph& paragraph, std::size_t from, std::size_t to) {
    std::vector<FriBidiChar> visual = paragraph.shaped;
    if (paragraph.resolved && to > from) {
        // FriBidi may change the levels as well as the characters, so both are copies and the
        // paragraph can serve further lines. With right-to-left letters ABC, the range 0 to 2
        // gives BA and 2 to 3 gives C; reversing the whole paragraph before cutting would put C on
        // the first line.
        std::vector<FriBidiLevel> levels = paragraph.levels;
        if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, paragraph.types.data(), static_cast<FriBidiStrIndex>(to - from),
                                 static_cast<FriBidiStrIndex>(from), paragraph.base, levels.data(), visual.data(),
                                 nullptr) == 0) {
            Log::Error("ArabicShaper:", "reordering failed; line left in logical order");
        }
    }
    std::u32string result;
    result.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        if (!IsInvisibleControl(visual[i])) {
            result.push_back(visual[i]);
        }
    }
    return result;
}

// Splits at "\n" (a "\r" before it belongs to the break) and resolves each paragraph.
std::vector<Paragraph> Paragraphs(std::u32string_view text) {
    std::vector<Paragraph> paragraphs;
    std::size_t begin = 0;
    // The comparison includes the size so that a text ending in a break gets a final empty
    // paragraph: "ab\n" gives [0, 2) and [3, 3). An empty text gives one empty paragraph.
    while (begin <= text.size()) {
        std::size_t newline = text.find(U'\n', begin);
        const bool last = newline == std::u32string_view::npos;
        std::size_t end = last ? text.size() : newline;
        // The check on `end` keeps an empty line from reading before its own start.
        if (!last && end > begin && text[end - 1] == U'\r') {
            --end;
        }
        paragraphs.push_back(Resolve(text, begin, end));
        if (last) {
            break;
        }
        begin = newline + 1;
    }
    return paragraphs;
}

std::u32string Trim(std::u32string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsWhiteSpace(text[first])) {
        ++first;
    }
    while (last > first && IsWhiteSpace(text[last - 1])) {
        --last;
    }
    return std::u32string(text.substr(first, last - first));
}

}  // namespace

DigitStyle DigitStyleFromNumber(int style) {
    return (style >= 0 && style <= 3) ? static_cast<DigitStyle>(style) : DigitStyle::Latin;
}

std::string ArabicShaper::Shape(std::string_view text, DigitStyle digits) {
    std::u32string logical = DecodeUtf8(text);
    // Digits change before the bidi step because Arabic-Indic digits have a different bidi type
    // from Latin ones, which can affect the order around them.
    ApplyDigitStyle(logical, digits);
    std::u32string result;
    bool first = true;
    for (const Paragraph& paragraph : Paragraphs(logical)) {
        if (!first) {
            result.push_back(U'\n');
        }
        first = false;
        result += Reorder(paragraph, 0, paragraph.end - paragraph.begin);
    }
    return EncodeUtf8(result);
}

std::string ArabicShaper::ShapeAndWrap(std::string_view text, std::span<const int> lineStarts, DigitStyle digits) {
    std::u32string logical = DecodeUtf8(text);
    if (logical.empty()) {
        return {};
    }
    ApplyDigitStyle(logical, digits);

    std::vector<std::size_t> starts;
    for (int start : lineStarts) {
        // The sign is tested before the cast, which would turn a negative start into a huge index.
        // For 8 characters, starts 0, 5, 5, 3, 9 leave 0 and 5, giving the lines [0, 5) and [5,
        // 8).
        const bool inRange = start >= 0 && static_cast<std::size_t>(start) < logical.size();
        if (!inRange || (!starts.empty() && static_cast<std::size_t>(start) <= starts.back())) {
            Log::Warning("ArabicShaper:", "skipped line start", start, "of a text of", logical.size(), "characters");
            continue;
        }
        starts.push_back(static_cast<std::size_t>(start));
    }

    // The whole text is resolved before any cutting, so a letter at a wrap still joins according
    // to its neighbours in the paragraph.
    const std::vector<Paragraph> paragraphs = Paragraphs(logical);
    std::u32string result;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t from = starts[line];
        const std::size_t to = line + 1 < starts.size() ? starts[line + 1] : logical.size();
        // A line normally lies within one paragraph; one that spans a break keeps the break inside it.
        std::u32string shown;
        bool firstPiece = true;
        for (const Paragraph& paragraph : paragraphs) {
            // A paragraph ending exactly at `from` is kept, which lets an empty paragraph match
            // its own line. The test also ensures that the subtractions below can't wrap below
            // zero.
            if (paragraph.end < from || paragraph.begin >= to) {
                continue;
            }
            if (!firstPiece) {
                shown.push_back(U'\n');
            }
            firstPiece = false;
            const std::size_t pieceFrom = std::max(from, paragraph.begin) - paragraph.begin;
            const std::size_t pieceTo = std::min(to, paragraph.end) - paragraph.begin;
            if (pieceTo > pieceFrom) {
                shown += Reorder(paragraph, pieceFrom, pieceTo);
            }
        }
        if (line > 0) {
            result.push_back(U'\n');
        }
        // Trimming follows reordering because a space at the logical end of a right-to-left line
        // now stands at its left. It also removes a break left at either end, as when a line
        // starts on the "\n" itself.
        result += Trim(shown);
    }
    return EncodeUtf8(result);
}

std::string ArabicShaper::ShapeNumber(std::string_view number, DigitStyle digits) {
    std::u32string text = DecodeUtf8(number);
    // No bidi step runs here, so the order stays as given: -12 in Arabic style keeps its sign
    // first, followed by U+0661 and U+0662.
    ApplyDigitStyle(text, digits);
    return EncodeUtf8(text);
}

std::string ArabicShaper::ShapeNumber(long long number, DigitStyle digits) {
    return ShapeNumber(std::to_string(number), digits);
}

}  // namespace engine
