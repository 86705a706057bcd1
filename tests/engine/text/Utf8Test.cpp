/*
 * Pins the conversion between UTF-8 bytes and UTF-32 text in both directions, for sequences of one
 * to four bytes and for malformed input.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8, DecodesAndEncodesEveryLength) {
    const std::u32string text = U"a\u00FC\u0645\u20AC\U0001F600";
    const std::string bytes = "a\xC3\xBC\xD9\x85\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(EncodeUtf8(text), bytes);
    EXPECT_EQ(DecodeUtf8(bytes), text);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string text;
    };
    // Each bad sequence here yields a single U+FFFD, however many bytes it has, and decoding
    // resumes after it. The split literals stop a hex escape from swallowing the letter that
    // follows.
    const std::vector<Case> cases = {
        {"a\xC3"
         "b",
         U"a\uFFFDb"},        // missing continuation
        {"\xFF", U"\uFFFD"},  // no such lead byte
        {"\x80"
         "a",
         U"\uFFFDa"},                     // stray continuation
        {"\xE0\x80\x80", U"\uFFFD"},      // overlong
        {"\xED\xA0\x80", U"\uFFFD"},      // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // above U+10FFFF
        {"\xE2\x82", U"\uFFFD"},          // cut short at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
    }
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
