// UTF-8 text to Unicode code points and back, for the text code that works on characters rather than bytes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of UTF-8 text. Each malformed byte sequence (bad lead byte, missing continuation, overlong form,
// surrogate, value above U+10FFFF) becomes one U+FFFD replacement character.
std::u32string DecodeUtf8(std::string_view text);

// UTF-8 bytes of code points; a surrogate or a value above U+10FFFF is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
