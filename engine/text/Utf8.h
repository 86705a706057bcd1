// UTF-8 decoding and encoding: code points with the byte offset each starts at, and whole-text conversions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CodePoint {
    char32_t value = 0;
    int byteOffset = 0;  // where the code point starts in the UTF-8 source
};

class Utf8 {
  public:
    // Decodes `text`; a malformed byte reads as U+FFFD and decoding goes on with the next byte.
    static std::vector<CodePoint> Decode(std::string_view text);
    // Appends the UTF-8 form of `cp` to `out`.
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(char32_t cp) {
        std::string s;
        Append(s, cp);
        return s;
    }
    // Number of code points in `text`.
    static int Length(std::string_view text);
    // Byte offset of code point `index` (the text's size when index is at or past the end).
    static size_t ByteOffsetOf(std::string_view text, int index);
};

// The code points of UTF-8 text. Each malformed byte sequence (bad lead byte, missing continuation, overlong form,
// surrogate, value above U+10FFFF) becomes one U+FFFD replacement character.
std::u32string DecodeUtf8(std::string_view text);

// UTF-8 bytes of code points; a surrogate or a value above U+10FFFF is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
