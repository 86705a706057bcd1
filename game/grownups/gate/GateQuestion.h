// The grown-ups gate's questions as plain values: which kind a stored choice asks, the arithmetic questions with
// their answers, and the line of number words (its digits, separators and brackets).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::gate {

// 1 number words, 2 addition, 3 subtraction, 4 multiplication.
enum QuestionType { kWords = 1, kAddition = 2, kSubtraction = 3, kMultiplication = 4 };

// The kind this opening asks: the stored choice (an unknown value reads as number words), except that the
// wooden-toy link (`woodenToyPending`) turns number words into an addition.
int ChooseType(int stored, bool woodenToyPending);

struct Arithmetic {
    std::string text;    // "7 + 3 = "
    std::string answer;  // "10"
};
// Draws an arithmetic question of `type` (2 to 4) from the game's random numbers.
Arithmetic DrawArithmetic(int type);

// Four digits from 0 to 9, drawn one by one; digits may repeat.
std::vector<int> DrawWordDigits();
// The text id of a digit's word ("txt_digit_Zero" ... "txt_digit_Nine").
const std::string& DigitWordID(int digit);
// Joins the words of the interface line (", ") or of the device line (", " in English, " ," otherwise).
std::string JoinWords(const std::vector<std::string>& words, std::string_view separator);
std::string DeviceLineSeparator(std::string_view deviceLanguage);
// Language codes as stored ("ZHsi") and as reported ("ZHSI") name the same language.
bool SameLanguage(std::string_view a, std::string_view b);
bool IsRightToLeft(std::string_view code);

}  // namespace game::gate
