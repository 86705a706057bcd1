// The number grammar of SVG path data and attribute values, read with the locale-free number reader.
#include "game/vector/attributes/SvgNumbers.h"

#include <cmath>

#include "engine/data/NumberParse.h"
#include "game/vector/document/SVGDocument.h"

namespace PinseloPro::Vectrine {
namespace {

// Measures, converts and scans numbers. NumberExtent alone decides where a number ends;
// ParseNumber requires that extent to cover the whole text, ParseLength treats what follows it as
// the unit, and SvgNumberScanner uses it to cut numbers that touch each other. The scanner keeps
// its place in pos_, which moves on only when a read succeeds, so a caller can try Number or Flag
// and still find the text at rest() unchanged after a miss.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string_view SvgNumbers::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only measures, converting nothing. "10-5" gives 2 because a sign is accepted only at the start
// or after an exponent letter, "0.5.5" gives 3 because a second point ends the number, and "-"
// gives 0.
size_t SvgNumbers::NumberExtent(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    const size_t intStart = i;
    while (i < n && IsDigit(s[i]))
        ++i;
    bool digits = i > intStart;
    if (i < n && s[i] == '.') {
        const size_t fracStart = i + 1;
        size_t j = fracStart;
        while (j < n && IsDigit(s[j]))
            ++j;
        // The point needs digits on at least one side: "5." counts in full and ".5" as well, but
        // "." alone is no number.
        if (j > fracStart || digits) {
            digits = digits || j > fracStart;
            i = j;
        }
    }
    if (!digits)
        return 0;
    // An exponent only when digits follow: "1em" keeps its unit.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < n && IsDigit(s[j])) {
            while (j < n && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

std::optional<float> SvgNumbers::ParseNumber(std::string_view text) {
    text = Trim(text);
    const size_t extent = NumberExtent(text);
    // "5px" has extent 1 but size 3 and is refused here; ParseLength is the way to read units.
    if (extent == 0 || extent != text.size())
        return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    auto value = engine::NumberParse::ParseFloat(digits);
    // A number too large for a float, such as "1e99", gives none, so callers never receive
    // infinity or NaN.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<float> SvgNumbers::ParseLength(std::string_view text, LengthAxis axis, const SVGDocument* document) {
    text = Trim(text);
    const size_t extent = NumberExtent(text);
    if (extent == 0)
        return std::nullopt;
    const auto number = ParseNumber(text.substr(0, extent));
    if (!number)
        return std::nullopt;
    // White space between number and unit is allowed, while the unit itself is compared exactly,
    // in lower case.
    const std::string_view unit = Trim(text.substr(extent));
    // Factors turn units into pixels at 96 to the inch: "72pt", "25.4mm" and "1in" all give 96.
    double factor = 1;
    if (unit.empty() || unit == "px")
        factor = 1;
    else if (unit == "pt")
        factor = 96.0 / 72.0;
    else if (unit == "pc")
        factor = 16;
    else if (unit == "mm")
        factor = 96.0 / 25.4;
    else if (unit == "cm")
        factor = 96.0 / 2.54;
    else if (unit == "in")
        factor = 96;
    else if (unit == "em")
        factor = 16;  // the default font size: pictures set no fonts
    else if (unit == "ex")
        factor = 8;
    else if (unit == "%") {
        const double w = document ? document->viewportSize.x : 100.0;
        const double h = document ? document->viewportSize.y : 100.0;
        // A length along neither axis uses the diagonal divided by the square root of 2. For a 300
        // x 400 viewport that is about 353.6, so "10%" gives about 35.4.
        const double reference = axis == LengthAxis::X   ? w
                                 : axis == LengthAxis::Y ? h
                                                         : std::sqrt((w * w + h * h) / 2.0);
        factor = reference / 100.0;
    } else {
        return std::nullopt;
    }
    return static_cast<float>(*number * factor);
}

// Takes one comma at most. In "1,,2" the second comma is left standing, so the next Number finds
// no digits and returns none.
void SvgNumberScanner::SkipSeparators() {
    while (pos_ < text_.size() && IsSpace(text_[pos_]))
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        while (pos_ < text_.size() && IsSpace(text_[pos_]))
            ++pos_;
    }
}

// Looks ahead on a copy of the position and, unlike SkipSeparators, passes over any number of
// commas.
bool SvgNumberScanner::AtEnd() {
    size_t p = pos_;
    while (p < text_.size() && (IsSpace(text_[p]) || text_[p] == ','))
        ++p;
    return p >= text_.size();
}

// Restores the position, separators included, so asking does not consume anything.
bool SvgNumberScanner::NumberFollows() {
    const size_t saved = pos_;
    SkipSeparators();
    const bool follows = SvgNumbers::NumberExtent(text_.substr(pos_)) > 0;
    pos_ = saved;
    return follows;
}

std::optional<float> SvgNumberScanner::Number() {
    const size_t saved = pos_;
    SkipSeparators();
    const size_t extent = SvgNumbers::NumberExtent(text_.substr(pos_));
    if (extent == 0) {
        pos_ = saved;
        return std::nullopt;
    }
    auto value = SvgNumbers::ParseNumber(text_.substr(pos_, extent));
    // Still possible after a valid extent, when the value does not fit a float; the separators are
    // then given back as well.
    if (!value) {
        pos_ = saved;
        return std::nullopt;
    }
    pos_ += extent;
    return value;
}

// Takes a single character, which is what splits "11100": two calls read 1 and 1, and a following
// Number reads 100. Number in its place would swallow all five digits.
std::optional<bool> SvgNumberScanner::Flag() {
    const size_t saved = pos_;
    SkipSeparators();
    if (pos_ < text_.size() && (text_[pos_] == '0' || text_[pos_] == '1'))
        return text_[pos_++] == '1';
    pos_ = saved;
    return std::nullopt;
}

}  // namespace PinseloPro::Vectrine
