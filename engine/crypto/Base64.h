// Base64 text (standard alphabet with "+" and "/", "=" padding, no line breaks) to and from bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class Base64 {
public:
    // The Base64 text of the bytes: 4 characters per 3 bytes, padded with "=", on one line.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);

    // The bytes of Base64 text. White space (space, tab, carriage return, line feed) anywhere in the text is
    // ignored. Fails on any other character outside the alphabet, on a length (without white space) that is not a
    // multiple of 4, and on "=" anywhere but as the one or two last characters.
    static Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
