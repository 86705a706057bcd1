/*
 * Turns numbers and bools into XML text and back, using std::to_chars and std::from_chars for the
 * digits. Readers trim white space, then accept the text only if it is consumed to its last
 * character. The exported functions are plain entries over the private templates, and the header's
 * XmlValue types call them and narrow integers to their own range.
 */
#include "engine/data/XmlValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whole-text parse with std::from_chars, which never looks at the locale.
template <class N, class... Format>
std::optional<N> ParseWhole(std::string_view text, Format... format) {
    text = TrimXmlSpace(text);
    if (!text.empty() && text.front() == '+') {  // from_chars refuses a plus sign; XML Schema allows one
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and then read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // A value out of range fails through error, and trailing characters fail through end: "12x"
    // stops at the x and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class N>
std::string Format(N value) {
    // The longest results, 20 characters for a 64-bit integer and 24 for a double in shortest
    // form, fit easily.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

template <class F>
std::string FormatFloating(F value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    return Format(value);
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    const std::string_view trimmed = TrimXmlSpace(text);
    if (trimmed == "INF" || trimmed == "+INF") {
        return std::numeric_limits<F>::infinity();
    }
    if (trimmed == "-INF") {
        return -std::numeric_limits<F>::infinity();
    }
    // The special names are matched by exact case before the character filter below, which would
    // refuse their letters.
    if (trimmed == "NaN") {
        return std::numeric_limits<F>::quiet_NaN();
    }
    // Only plain decimal and exponent forms; from_chars would also take "inf" and "nan" spelled otherwise.
    for (char c : trimmed) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return std::nullopt;
        }
    }
    return ParseWhole<F>(trimmed, std::chars_format::general);
}

}  // namespace

std::string_view TrimXmlSpace(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<bool> XmlValue<bool>::Read(std::string_view text) {
    text = TrimXmlSpace(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::string WriteXmlInteger(long long value) { return Format(value); }
std::string WriteXmlUnsigned(unsigned long long value) { return Format(value); }
std::optional<long long> ReadXmlInteger(std::string_view text) { return ParseWhole<long long>(text); }
std::optional<unsigned long long> ReadXmlUnsigned(std::string_view text) {
    return ParseWhole<unsigned long long>(text);
}
std::string WriteXmlDouble(double value) { return FormatFloating(value); }
// Formatting as float keeps the text short: 0.1f gives "0.1", while the same value widened to
// double would give "0.10000000149011612".
std::string WriteXmlFloat(float value) { return FormatFloating(value); }
std::optional<double> ReadXmlDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ReadXmlFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace engine
