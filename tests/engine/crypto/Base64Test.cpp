/*
 * Checks Base64 in both directions: the standard's short vectors, every byte value, white space
 * inside the text, and malformed text. Decode returns a Result, so the tests check ok() before
 * reading the bytes, except where a failure would itself be the error. White space is skipped, but
 * the remaining characters must form complete groups of four with padding only at the end.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Turns decoded bytes into text so they can be compared with the expected strings.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(Base64, Rfc4648Vectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        Result<std::vector<std::uint8_t>> decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, EveryByteValueAndTheWholeAlphabet) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    const std::string text = Base64::Encode(bytes);
    // 256 bytes encode to 344 characters, long enough to show that the encoder does not wrap its
    // output.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(*Base64::Decode(text), bytes);
    // These 24 bits split into the six-bit values 62, 63, 62, 63, the last two of the alphabet,
    // which other vectors may not reach.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
    EXPECT_EQ(*Base64::Decode("+/+/"), (std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}));
}

TEST(Base64, WhiteSpaceIsIgnored) {
    // Covers a break between the two padding characters, and text made only of white space, which
    // decodes to no bytes instead of failing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Zm9v\r\nYmFy", "foobar"},
        {" Zm9vYmFy ", "foobar"},
        {"Z m 9 v\tY m F y", "foobar"},
        {"Zm9vYg=\n=", "foob"},
        {"\n\n", ""},
    };
    for (const auto& [text, plain] : cases) {
        Result<std::vector<std::uint8_t>> decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.ok()) << text << ": " << decoded.error();
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, InvalidInputIsReported) {
    const std::vector<std::string> invalid = {
        "Zm9",               // not a multiple of 4
        "Zm9vY",             // not a multiple of 4
        "Zm9v!",             // outside the alphabet
        "Zm9-",              // URL-safe alphabet is not accepted
        "Zm_v",              // URL-safe alphabet is not accepted
        "Z===",              // three padding characters
        "====",              // padding only
        "=Zm9",              // padding first
        "Zm=v",              // padding in the middle
        "Zg==Zg==",          // padding before more data
        "<Root/>",           // a plain document
        "Zm9v\x01",          // control character
        "Zm9vYmFy\xC3\xA9",  // non-ASCII
    };
    for (const std::string& text : invalid) {
        Result<std::vector<std::uint8_t>> decoded = Base64::Decode(text);
        EXPECT_FALSE(decoded.ok()) << text;
        // The message must name Base64, so a caller that passes it on shows which step failed.
        EXPECT_NE(decoded.error().find("Base64"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace engine
