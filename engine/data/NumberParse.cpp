// Scans the en-US number syntax by hand and hands a clean copy to std::from_chars.
#include "engine/data/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(char c) {
    // Tab to carriage return are the adjacent codes 9 to 13, which also takes in line feed,
    // vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number without white space, "+" and group separators, ready for from_chars; plus its decimal
// magnitude (the power of ten of its first non-zero digit, plus one), used to tell overflow from underflow.
struct CleanNumber {
    std::string text;
    bool negative = false;
    // "123" has 3, "0.05" has -1 and "0.05e3" has 2.
    long long magnitude = 0;
    bool allZero = true;
};

// Returns nothing unless the whole text is one number; otherwise the result holds text that
// from_chars can take.
std::optional<CleanNumber> Scan(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && IsSpace(s[i]))
        ++i;
    CleanNumber out;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        // The "-" is copied but a "+" is dropped, because from_chars does not accept a leading
        // plus.
        out.negative = s[i] == '-';
        if (out.negative)
            out.text += '-';
        ++i;
    }
    bool anyDigit = false;
    long long integerDigits = 0;  // significant digits before the point
    long long leadingFractionZeros = 0;
    while (i < n) {
        if (IsDigit(s[i])) {
            anyDigit = true;
            // Leading zeros are copied but not counted, so "007" has one significant digit.
            if (s[i] != '0' || !out.allZero) {
                out.allZero = false;
                ++integerDigits;
            }
            out.text += s[i++];
        } else if (s[i] == ',' && anyDigit) {
            // Group sizes are not checked: "1,0" reads as 10. A comma before the first digit ends
            // the scan, so ",5" is refused.
            ++i;  // group separator
        } else {
            break;
        }
    }
    if (i < n && s[i] == '.') {
        out.text += s[i++];
        while (i < n && IsDigit(s[i])) {
            anyDigit = true;
            if (out.allZero) {
                if (s[i] == '0') {
                    ++leadingFractionZeros;
                } else {
                    out.allZero = false;
                }
            }
            out.text += s[i++];
        }
    }
    if (!anyDigit)
        return std::nullopt;
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        // Looks ahead with its own index, so that `i` stays on the "e" when no digits follow.
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            negativeExponent = s[j++] == '-';
        if (j < n && IsDigit(s[j])) {
            out.text += 'e';
            if (negativeExponent)
                out.text += '-';
            while (j < n && IsDigit(s[j])) {
                // Stops growing once it reaches a billion, so a very long exponent cannot
                // overflow. The text still receives all its digits.
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (s[j] - '0');
                out.text += s[j++];
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
        // Without digits the "e" is not part of the number, and the trailing check below rejects it.
    }
    while (i < n && IsSpace(s[i]))
        ++i;
    if (i != n)
        return std::nullopt;
    out.magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    return out;
}

// Converts straight to T; going through double for a float could round twice.
template <class T>
std::optional<T> Parse(std::string_view text) {
    auto clean = Scan(text);
    if (!clean)
        return std::nullopt;
    T value{};
    const char* first = clean->text.data();
    const char* last = first + clean->text.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc() && ptr == last)
        return value;
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports overflow and underflow with the same code, so the magnitude decides.
        // "1e-400" has 1 - 400 = -399 and becomes zero, with its sign kept; "1e400" has 401 and
        // yields nothing.
        if (clean->allZero || clean->magnitude <= 0)
            return clean->negative ? -T(0) : T(0);  // underflow
        return std::nullopt;                        // overflow
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> NumberParse::ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> NumberParse::ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

double NumberParse::RoundHalfToEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    // Exactly halfway: the even one of the two neighbours wins. For -2.5 the floor is -3, which is
    // odd, so the result is -3 + 1 = -2; for 2.5 the floor 2 is even and stays.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float NumberParse::RoundHalfToEven(float value) {
    // A float converts to double exactly, so the test for a half sees the true fraction.
    return static_cast<float>(RoundHalfToEven(double(value)));
}

std::int64_t NumberParse::RoundHalfToEvenToInt(double value) {
    // Infinity and NaN pass through the rounding unchanged, and casting them or any value outside
    // int64 is undefined, so callers must rule them out.
    return static_cast<std::int64_t>(RoundHalfToEven(value));
}

}  // namespace engine
