/*
 * Draws the questions of the gate as plain values and holds no state of its own beyond a fixed
 * table of text ids. ChooseType settles the kind; arithmetic kinds then come from DrawArithmetic
 * with their answer, while number words are built from drawn digits, their text ids and a
 * separator.
 */
#include "game/grownups/gate/GateQuestion.h"

#include <array>
#include <cctype>

#include "engine/core/Random.h"

namespace game::gate {

// The range check comes first, so an unknown value can still be redirected: stored 9 becomes 1,
// and with the wooden toy pending 2. A stored 3 stays 3 either way.
int ChooseType(int stored, bool woodenToyPending) {
    int type = stored >= kWords && stored <= kMultiplication ? stored : kWords;
    if (type == kWords && woodenToyPending)
        type = kAddition;
    return type;
}

Arithmetic DrawArithmetic(int type) {
    if (type == kMultiplication) {
        std::vector<int> factors{2, 3, 4, 5};
        const int first = factors[static_cast<std::size_t>(engine::Random::Range(0, 4))];
        // Removing the first factor keeps the two different, and leaves three entries, hence the
        // smaller range below. Products run from 6 (2 x 3) to 20 (4 x 5).
        std::erase(factors, first);
        const int second = factors[static_cast<std::size_t>(engine::Random::Range(0, 3))];
        return {std::to_string(first) + " x " + std::to_string(second) + " = ", std::to_string(first * second)};
    }
    // The upper bounds are exclusive: a is 5 to 9 and b is 1 to 4, so a difference is at least 1
    // and never negative.
    const int a = engine::Random::Range(5, 10);
    const int b = engine::Random::Range(1, 5);
    if (type == kSubtraction)
        return {std::to_string(a) + " - " + std::to_string(b) + " = ", std::to_string(a - b)};
    // Any type other than multiplication and subtraction ends here as an addition.
    return {std::to_string(a) + " + " + std::to_string(b) + " = ", std::to_string(a + b)};
}

std::vector<int> DrawWordDigits() {
    std::vector<int> digits;
    for (int i = 0; i < 4; ++i)
        digits.push_back(engine::Random::Range(0, 10));
    return digits;
}

const std::string& DigitWordID(int digit) {
    static const std::array<std::string, 10> ids{
        "txt_digit_Zero", "txt_digit_One", "txt_digit_Two",   "txt_digit_Three", "txt_digit_Four",
        "txt_digit_Five", "txt_digit_Six", "txt_digit_Seven", "txt_digit_Eight", "txt_digit_Nine"};
    // A digit outside 0 to 9 reads as zero instead of indexing past the table.
    return ids[static_cast<std::size_t>(digit < 0 || digit > 9 ? 0 : digit)];
}

std::string JoinWords(const std::vector<std::string>& words, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += words[i];
    }
    return joined;
}

std::string DeviceLineSeparator(std::string_view deviceLanguage) {
    return SameLanguage(deviceLanguage, "EN") ? ", " : " ,";
}

bool SameLanguage(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // toupper needs a value in the unsigned char range, so each character is cast first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsRightToLeft(std::string_view code) {
    return SameLanguage(code, "AR") || SameLanguage(code, "IW") || SameLanguage(code, "FA") || SameLanguage(code, "UR");
}

}  // namespace game::gate
