// Arabic-script text for a renderer that lays glyphs out strictly left to right: letters take their joining
// forms and the mandatory ligatures (Unicode Arabic Presentation Forms), the text is put in display order
// (Unicode bidirectional algorithm, right-to-left paragraphs) and digits are written in a chosen style.
//
// The output is meant to be drawn as it is, first character at the left, with no further bidi reordering or
// Arabic shaping by the renderer. Arabic, Persian and Urdu go through here; Hebrew has its own line wrapper.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// How digits are written. Latin keeps the digits as the text has them; the other styles turn every decimal digit
// (0-9, U+0660-0669, U+06F0-06F9) into their own: Arabic-Indic U+0660-0669 for Arabic, Extended Arabic-Indic
// U+06F0-06F9 for Persian and Urdu (Unicode gives Urdu no digits of its own; the font draws the Urdu shapes).
enum class DigitStyle { Latin = 0, Arabic = 1, Persian = 2, Urdu = 3 };

// The style for its number 0 to 3; any other number is Latin.
DigitStyle DigitStyleFromNumber(int style);

class ArabicShaper {
public:
    // Shapes a text as one run. Each line of the text (lines end at "\n"; a "\r" before it is dropped) is its own
    // right-to-left paragraph and is put in display order whole; the line breaks stay where they are.
    static std::string Shape(std::string_view text, DigitStyle digits = DigitStyle::Latin);

    // Shapes a text and cuts it into the lines a text element laid it out in.
    //
    // `lineStarts` are the element's rendered lines as the index of each line's first character, counted in
    // Unicode code points of `text` (not bytes), ascending, as the element reports them after laying out this
    // very text unshaped. A line runs from its start to the next line's start (the last one to the end of the
    // text). Starts that are out of range or not above the one before are logged and skipped; characters before
    // the first start are not shown. Each line is put in display order within the paragraph it belongs to,
    // trimmed of white space at both ends, and the lines are joined with "\n" (none after the last). No lines
    // give an empty text.
    static std::string ShapeAndWrap(std::string_view text, std::span<const int> lineStarts,
                                    DigitStyle digits = DigitStyle::Latin);

    // A number in the digit style. A number reads left to right in every style, so only its digits change; signs,
    // separators and any other characters are kept as they are.
    static std::string ShapeNumber(std::string_view number, DigitStyle digits);
    static std::string ShapeNumber(long long number, DigitStyle digits);
};

}  // namespace engine
