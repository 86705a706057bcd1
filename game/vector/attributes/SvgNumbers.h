// Numbers and lengths as SVG writes them: ".5", "+1", "1E-5", "10-5" (two numbers), "0.5.5" (two numbers) and
// arc flags written without separators ("a50 50 0 11100 0"). Locale-independent.
#pragma once

#include <optional>
#include <string_view>

namespace PinseloPro::Vectrine {

class SVGDocument;

// Reads a list of numbers separated by white space and at most one comma each.
class SvgNumberScanner {
  public:
    explicit SvgNumberScanner(std::string_view text) : text_(text) {}

    // The next number, or none when the text there is no number (the position is then unchanged).
    std::optional<float> Number();
    // The next arc flag: one character "0" or "1".
    std::optional<bool> Flag();
    // True when only separators are left.
    bool AtEnd();
    // True when the next character (after white space and one comma) could start a number.
    bool NumberFollows();
    size_t position() const { return pos_; }
    std::string_view rest() const { return text_.substr(pos_); }

  private:
    void SkipSeparators();
    std::string_view text_;
    size_t pos_ = 0;
};

enum class LengthAxis { X, Y, Other };

class SvgNumbers {
  public:
    // The length of a number at the start of `text` (sign, digits, fraction, exponent); 0 when none.
    static size_t NumberExtent(std::string_view text);
    // The whole text (white space around allowed) as one number.
    static std::optional<float> ParseNumber(std::string_view text);
    // A length with an optional unit (px, pt, pc, mm, cm, in, em, ex, %) in user units. Percentages are of the
    // document's viewport along `axis` (100 x 100 without a document).
    static std::optional<float> ParseLength(std::string_view text, LengthAxis axis, const SVGDocument* document);
    // Leading and trailing white space removed.
    static std::string_view Trim(std::string_view text);
};

}  // namespace PinseloPro::Vectrine
