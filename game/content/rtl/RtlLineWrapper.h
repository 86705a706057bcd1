// Right-to-left wrapping that follows the lines a text element breaks the plain text into: Hebrew (which the
// Arabic shaper does not handle) by mirroring each line's words, Urdu by shaping each line on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/ArabicShaper.h"

namespace engine {
class Text;
}

class RtlLineWrapper {
  public:
    // Hebrew display text, also set as the element's text. Each rendered line of `text` has its word order
    // reversed and every word that is not plain Latin ([a-zA-Z0-9@_]*) mirrored; `numsFormat` is not used.
    static std::string WrapHebrew(const std::string& text, engine::Text& element, int numsFormat);
    // Urdu display text, also set as the element's text: each rendered line shaped as one run with Latin digits.
    static std::string WrapUrdu(const std::string& text, engine::Text& element, int numsFormat);

    // --- The same on given line starts (shared with the about-page wrapper) ------------------------
    // Hebrew display text of `text` cut at `starts`; without starts, the words in reverse order (unmirrored).
    static std::string HebrewFromLines(const std::string& text, const std::vector<int>& starts);
    // Urdu display text of `text` cut at `starts`, Latin digits; without starts, one run in the digit style.
    static std::string UrduFromLines(const std::string& text, const std::vector<int>& starts, int numsFormat);

    // Where each line of the Arabic-script `text` starts (code-point indices) when its words are fitted to the
    // element's width by the width of their shaped (joined) forms, the forms the element draws. A "\n" ends a
    // line; a word wider than the line gets a line of its own.
    static std::vector<int> ShapedLineStarts(const std::string& text, const engine::Text& element,
                                             engine::DigitStyle digits);
    // Lays the element out with `text` now and returns the code-point index where each rendered line starts.
    static std::vector<int> LayOutLines(const std::string& text, engine::Text& element);
    // The lines of `text` cut at `starts` (code-point indices), each running to the next start.
    static std::vector<std::string> CutLines(const std::string& text, const std::vector<int>& starts);
    // One Hebrew line in display order (not trimmed).
    static std::string MirrorHebrewLine(std::string_view line);
    // The Hebrew fallback for an element without lines: the words in reverse order, joined by single spaces.
    static std::string ReverseWords(std::string_view text);
    // True for a word of only a-z, A-Z, 0-9, "@" and "_" (the empty word too): such words keep their letters.
    static bool IsPlainWord(std::string_view word);
    static std::string Trim(std::string_view text);
    static std::string JoinLines(const std::vector<std::string>& lines);
};
