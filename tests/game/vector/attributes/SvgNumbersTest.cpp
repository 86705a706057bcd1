// SVG's number grammar in lists, flags and lengths, whatever the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "game/vector/attributes/SvgNumbers.h"

namespace PinseloPro::Vectrine {
namespace {

// Collects numbers until Number() gives an empty optional. That happens both at the end of the
// text and at something that is no number, so AtEnd() has to be asked after the loop to tell the
// two apart: "5x" gives {5} with clean false.
std::vector<float> ReadAll(std::string_view text, bool& clean) {
    SvgNumberScanner scanner(text);
    std::vector<float> out;
    while (auto n = scanner.Number())
        out.push_back(*n);
    clean = scanner.AtEnd();
    return out;
}

TEST(SvgNumbers, ListsReadAsSvgWritesThem) {
    struct Case {
        const char* text;
        std::vector<float> numbers;
        bool clean;
    } cases[] = {
        {"10-5", {10, -5}, true},
        {"0.5.5", {0.5f, 0.5f}, true},
        {".5,+.25 -1e2", {0.5f, 0.25f, -100}, true},
        {"1E-5 2e+1", {1e-5f, 20}, true},
        {"1,,2", {1}, false},  // two commas in a row are no separator
        {"  3 ,\t4\n", {3, 4}, true},
        {"5x", {5}, false},
        {"", {}, true},
        {"-.", {}, false},
        {"1e", {1}, false},  // an exponent needs digits: "e" is left over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool clean = false;
        const std::vector<float> read = ReadAll(c.text, clean);
        // An assertion, not an expectation, because the loop below uses indexes of read on the
        // expected list.
        ASSERT_EQ(read.size(), c.numbers.size());
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_FLOAT_EQ(read[i], c.numbers[i]);
        EXPECT_EQ(clean, c.clean);
    }
}

TEST(SvgNumbers, CompactArcFlags) {
    // A flag takes a single character, so "11100" splits into 1, 1 and the number 100. Calling
    // Number() in place of the first Flag() would take all five digits at once.
    SvgNumberScanner scanner("0 11100 0");
    EXPECT_EQ(scanner.Number(), 0.0f);
    EXPECT_EQ(scanner.Flag(), true);
    EXPECT_EQ(scanner.Flag(), true);
    EXPECT_EQ(scanner.Number(), 100.0f);
    EXPECT_EQ(scanner.Number(), 0.0f);
    EXPECT_FALSE(SvgNumberScanner("2").Flag().has_value());
}

// Absolute units become pixels at 96 to the inch: 3pt is 3 * 96 / 72 = 4 and 1pc is 96 / 6 = 16.
// With nullptr as the last argument, 2em gives 32 and 50% stays 50.
TEST(SvgNumbers, LengthsInEveryUnit) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {{"12", 12.0f},
                 {"12px", 12.0f},
                 {"3pt", 4.0f},
                 {"1in", 96.0f},
                 {"2.54cm", 96.0f},
                 {"25.4mm", 96.0f},
                 {"1pc", 16.0f},
                 {"2em", 32.0f},
                 {"50%", 50.0f},
                 {" 7 px ", 7.0f},
                 {"1e1px", 10.0f},
                 {"px", std::nullopt},
                 {"1furlong", std::nullopt},
                 {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = SvgNumbers::ParseLength(c.text, LengthAxis::X, nullptr);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_NEAR(*value, *c.value, 1e-3);
        }
    }
}

TEST(SvgNumbers, ReadTheSameUnderACommaDecimalLocale) {
    // A null locale only queries. The string returned may be overwritten by the next setlocale
    // call, so it is copied before the switch.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = saved ? saved : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    // An expectation lets the test go on after a failure, so the locale, which belongs to the
    // whole process, is still restored below.
    EXPECT_EQ(SvgNumbers::ParseNumber("2.5"), 2.5f);
    std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
}  // namespace PinseloPro::Vectrine
