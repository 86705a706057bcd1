/*
 * Checks which texts may serve as a child's name, and so as the name of a document in the data
 * folder. One table runs through the yes-or-no rule, and the later tests show that the file name
 * and the error text both follow from that same rule. Errors repeat the refused text through the
 * quoting helper, which shortens it and replaces control characters, so the error stays short
 * whatever was typed.
 */
#include <gtest/gtest.h>

#include "game/core/profiles/ChildNameRules.h"

using game::ChildNameRules;

namespace {

TEST(ChildNameRules, AcceptsNamesOfEveryScriptThatStayInTheDataFolder) {
    // Length is counted in characters, not bytes: 20 Hebrew letters take 40 bytes and pass, 21
    // fail. The last six rows cover names the game's own documents use, such as UserData.xml; a
    // child of that name would share its file. They are refused in whatever letter case, but only
    // as the whole name, so "UserData2" passes.
    const std::pair<const char*, bool> cases[] = {
        {"Child 1", true},
        {"Anna", true},
        {"a", true},
        {"Mary Ann 2", true},
        {"ABCDEFGHIJKLMNOPQRST", true},    // 20 characters
        {"ABCDEFGHIJKLMNOPQRSTU", false},  // 21
        {"", false},
        {" Anna", false},
        {"Anna ", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"..", false},
        {"Anna.xml", false},
        {"Zo\xC3\xAB", true},                                                // an accented letter
        {"\xD9\x84\xD9\x8A\xD9\x84\xD9\x89", true},                          // Arabic "Layla"
        {"\xD9\x84\xD9\x8E\xD9\x8A\xD9\x92\xD9\x84\xD9\x8E\xD9\x89", true},  // with its vowel marks
        {"\xD7\xA0\xD7\x95\xD7\xA2\xD7\x94", true},                          // Hebrew "Noa"
        {"\xD8\xB1\xD8\xB6\xD8\xA7 \xDB\xB2", true},                         // Persian letters and an Eastern digit
        {"\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7", true},          // Devanagari with virama and joiner
        {"\xE5\xB0\x8F\xE6\x98\x8E", true},                                  // Han
        {"\xD9\x8E\xD9\x84", false},                                         // a mark cannot come first
        {"\xE2\x80\x8D"
         "Anna",
         false},  // nor a joiner
        {"tab\tname", false},
        {"a\xE2\x80\xAE"
         "b",
         false},  // a bidi override (format character)
        {"a\xC2\xA0"
         "b",
         false},  // a no-break space
        {"a\x7F", false},
        {"\xFF\xFE"
         "Anna",
         false},  // not UTF-8
        {"a:b", false},
        {"a*b?", false},
        {"\xD7\x90\xD7\x91\xD7\x92\xD7\x93\xD7\x94\xD7\x95\xD7\x96\xD7\x97\xD7\x98\xD7\x99\xD7\x9A\xD7\x9B\xD7\x9C\xD7"
         "\x9D\xD7\x9E\xD7\x9F"
         "\xD7\xA0\xD7\xA1\xD7\xA2\xD7\xA3",
         true},  // 20 Hebrew letters (40 bytes)
        {"\xD7\x90\xD7\x91\xD7\x92\xD7\x93\xD7\x94\xD7\x95\xD7\x96\xD7\x97\xD7\x98\xD7\x99\xD7\x9A\xD7\x9B\xD7\x9C\xD7"
         "\x9D\xD7\x9E\xD7\x9F"
         "\xD7\xA0\xD7\xA1\xD7\xA2\xD7\xA3\xD7\xA4",
         false},  // 21
        {"userdata", false},
        {"UserData", false},
        {"WATERWOWIMAGEDATA", false},
        {"UserNumericModeProgress", false},
        {"bundlepatchdata", false},
        {"UserData2", true},
    };
    for (auto [name, valid] : cases)
        EXPECT_EQ(ChildNameRules::IsValid(name), valid) << '"' << name << '"';
}

TEST(ChildNameRules, DocumentNamesComeOnlyFromValidNames) {
    EXPECT_EQ(ChildNameRules::DocumentFileName("Anna"), "Anna.xml");
    // A refused name yields no file name at all, so a path such as "../Anna" is not turned into
    // something usable by trimming.
    EXPECT_FALSE(ChildNameRules::DocumentFileName("../Anna"));
    EXPECT_FALSE(ChildNameRules::Check("a/b").error().empty());
}

TEST(ChildNameRules, ErrorsQuoteOutsideInputCutShort) {
    // The text is 5001 characters long and also ends in a slash, so it is refused on both counts.
    const std::string hostile = std::string(5000, 'x') + "/";
    const std::string error = ChildNameRules::Check(hostile).error();
    EXPECT_LT(error.size(), 200u) << error;
    // The quote holds the first 60 characters, then three dots inside the closing quotation mark.
    EXPECT_NE(error.find("\"" + std::string(60, 'x') + "...\""), std::string::npos) << error;
    // The line feed becomes a question mark, so a quoted name cannot break a log line in two.
    EXPECT_EQ(ChildNameRules::Quote("a\nb"), "\"a?b\"");
    // A cut never splits a character.
    const std::string hebrew = ChildNameRules::Quote(std::string(100, 'a') + "\xD7\x90");
    EXPECT_EQ(hebrew, "\"" + std::string(60, 'a') + "...\"");
    // 59 letters and one two-byte letter make 60 characters in 61 bytes. The text stays whole, so
    // the limit of 60 counts characters.
    EXPECT_EQ(ChildNameRules::Quote(std::string(59, 'a') + "\xD7\x90"), "\"" + std::string(59, 'a') + "\xD7\x90\"");
}

}  // namespace
