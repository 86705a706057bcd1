/*
 * Checks number parsing in one fixed format: a point for decimals, commas as group separators, and
 * white space allowed around the number. One table of texts and expected values is run twice,
 * first under the current locale and then under one whose decimal mark is a comma, and must give
 * the same answers. Rounding of halves to the even neighbour is checked separately.
 */
#include "engine/data/NumberParse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace engine {
namespace {

struct FloatCase {
    const char* text;
    // Empty means the text must be refused, which is different from being read as zero.
    std::optional<float> expected;
};

const FloatCase kFloatCases[] = {
    {"1e-3", 0.001f},
    {"  -2.5  ", -2.5f},
    {"\t+4\r\n", 4.0f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"-.25", -0.25f},
    {"1E5", 100000.0f},
    {"1e+2", 100.0f},
    {"1,000.5", 1000.5f},  // group separator
    {"1,2,3", 123.0f},
    {"007", 7.0f},
    {"1e-50", 0.0f},  // too small: zero
    {"3.4028235e38", 3.4028235e38f},
    {"", std::nullopt},
    {" ", std::nullopt},
    {".", std::nullopt},
    {"1e", std::nullopt},  // an exponent needs digits
    {"1e-", std::nullopt},
    {",5", std::nullopt},  // a group separator only after a digit
    {"1.5,0", std::nullopt},
    {"1.2.3", std::nullopt},
    {"--1", std::nullopt},
    {"1 2", std::nullopt},
    {"0x10", std::nullopt},
    {"nan", std::nullopt},
    {"inf", std::nullopt},
    {"1e39", std::nullopt},  // too large for a float
    {"1,5", 15.0f},
};

TEST(NumberParse, ReadsTheEnUsFormat) {
    for (const FloatCase& c : kFloatCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const auto parsed = NumberParse::ParseFloat(c.text);
        // Both sides must agree on success before either value is read.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_FLOAT_EQ(*parsed, *c.expected);
        }
    }
}

TEST(NumberParse, DoublesKeepTheirPrecision) {
    EXPECT_DOUBLE_EQ(*NumberParse::ParseDouble("0.1"), 0.1);
    EXPECT_DOUBLE_EQ(*NumberParse::ParseDouble("1e300"), 1e300);
    // Overflow is refused, but a value too small for a double is accepted as zero. The comparison
    // below treats negative zero as equal to zero.
    EXPECT_FALSE(NumberParse::ParseDouble("1e400"));
    EXPECT_EQ(*NumberParse::ParseDouble("-1e-400"), 0.0);
}

TEST(NumberParse, GivesTheSameValuesUnderACommaDecimalLocale) {
    const char* found = nullptr;
    // Systems spell locale names differently, so the first one that can be set is used.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    if (!found)
        GTEST_SKIP() << "no de_DE or fr_FR locale is installed on this machine";
    // The destructor puts the "C" locale back even when an ASSERT leaves the test early, so later
    // tests do not run under the comma locale.
    struct Restore {
        ~Restore() { std::setlocale(LC_ALL, "C"); }
    } restore;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // A parser that followed this locale would read "1,5" as 1.5 instead of 15.
    for (const FloatCase& c : kFloatCases) {
        SCOPED_TRACE(std::string(found) + ": \"" + c.text + "\"");
        const auto parsed = NumberParse::ParseFloat(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_FLOAT_EQ(*parsed, *c.expected);
        }
    }
}

TEST(NumberParse, RoundsHalvesToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, -0},
                                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {127.5, 128}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberParse::RoundHalfToEven(value), expected) << value;
    }
    // The product is exactly 127.5, halfway between 127 and 128, and goes to the even 128.
    EXPECT_EQ(NumberParse::RoundHalfToEven(0.5f * 255.0f), 128.0f);
    EXPECT_EQ(NumberParse::RoundHalfToEvenToInt(-3.5), -4);
}

}  // namespace
}  // namespace engine
