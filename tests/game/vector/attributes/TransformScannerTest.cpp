// The hand-written transform scanner against the regular expressions it stands in for, on many random texts.
#include <gtest/gtest.h>

#include <random>
// GCC 12 with the sanitizers reports a false maybe-uninitialized inside std::regex's own code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include "game/vector/attributes/TransformAttributes.h"

namespace PinseloPro::Vectrine {
namespace {

// Group 1 is the name with its opening parenthesis, group 2 the parameters. Only digits, signs,
// commas, dots, white space and the letter e may stand between the parentheses.
const std::regex kCall(R"(([a-z]+\()([\-\+\de,+.\s]*)(\)))", std::regex::icase);
// The lookahead demands a comma, a space or the end after a number without consuming it. In
// "1.5.2" neither "1.5" nor "1" is followed by one of these, so the search moves on and finds
// "5.2".
const std::regex kNumber(R"((?=\s*)([\+\-]?\d+(\.\d+)?(e[\+\-]?\d+)?)((?=(\s*[, ]\s*))|(\s*$)))", std::regex::icase);

std::string RandomText(std::mt19937& random, std::string_view alphabet, int maxLength) {
    std::uniform_int_distribution<int> length(0, maxLength);
    // Both bounds are inclusive, hence the - 1; the alphabet must not be empty or the bound would
    // wrap around.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = length(random); i > 0; --i)
        text += alphabet[pick(random)];
    return text;
}

TEST(TransformScanner, FindsTheSameCallsAsThePattern) {
    std::mt19937 random(11);
    for (int round = 0; round < 4000; ++round) {
        // Characters listed twice, such as the parentheses, are drawn twice as often, which makes
        // complete calls likelier.
        const std::string text = RandomText(random, "rotaescl()(),.-+ 0123e\t", 28);
        std::vector<std::string> expected;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator(); ++it) {
            expected.push_back((*it)[1].str() + "|" + (*it)[2].str());
        }
        std::vector<std::string> actual;
        for (const auto& call : TransformAttributes::FindCalls(text)) {
            // The scanner's name comes without the parenthesis that group 1 includes, so it is put
            // back here and both sides read like "scale(|1,2".
            actual.push_back(std::string(call.name) + "(|" + std::string(call.parameters));
        }
        ASSERT_EQ(actual, expected) << "text: \"" << text << "\"";
    }
}

TEST(TransformScanner, FindsTheSameNumbersAsThePattern) {
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        // No line feed: ECMAScript's "$" does not match before a final one, the original engine's does.
        const std::string text = RandomText(random, "0123456789.e-+, \t", 16);
        std::vector<std::string> expected;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator(); ++it) {
            expected.push_back((*it)[1].str());
        }
        std::vector<std::string> actual;
        for (std::string_view number : TransformAttributes::FindNumbers(text))
            actual.emplace_back(number);
        ASSERT_EQ(actual, expected) << "text: \"" << text << "\"";
    }
}

}  // namespace
}  // namespace PinseloPro::Vectrine
