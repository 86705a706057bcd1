// Locale-independent number reading in the en-US format, and rounding with halves to even.
// Nothing here reads or changes the process locale, so it is safe on worker threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class NumberParse {
  public:
    // Reads the whole text as one number: optional white space around it (tab, line feed, vertical tab,
    // form feed, carriage return, space), an optional "+" or "-", digits with "." as the decimal point,
    // an optional exponent ("e" or "E", optional sign, digits). "," is a group separator: it may follow any
    // digit of the integer part and is skipped ("1,000.5" is 1000.5). At least one digit is needed
    // ("." and "1e" are not numbers). Values too large for a float are not numbers; values too small
    // become zero. Returns nothing when the text is not a number.
    static std::optional<float> ParseFloat(std::string_view text);
    // The same rules for a double.
    static std::optional<double> ParseDouble(std::string_view text);

    // Rounds to the nearest whole value; a value exactly halfway goes to the even neighbour (2.5 -> 2,
    // 3.5 -> 4, -2.5 -> -2). Independent of the floating-point rounding mode.
    static double RoundHalfToEven(double value);
    static float RoundHalfToEven(float value);
    // RoundHalfToEven as an integer; the value must lie inside the range of int64.
    static std::int64_t RoundHalfToEvenToInt(double value);
};

}  // namespace engine
