// The rich-text markup of text elements: <b>, <i>, <u>, <s>, <color=name|#RGB[A]|#RRGGBB[AA]>, <size=N>
// (each with its closing tag) and <br>. A tag that is not one of these, or is malformed, stays as text.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool hasColor = false;
    Color color;
    float size = 0;  // font size in units; 0 means the element's size
    constexpr bool operator==(const TextStyle&) const = default;
};

// One visible character with where it came from in the source text.
struct StyledChar {
    char32_t cp = 0;
    int sourceIndex = 0;  // code-point index in the source text
    int byteOffset = 0;   // byte offset in the UTF-8 source text
    TextStyle style;
};

class RichText {
  public:
    // Splits `text` into styled characters; with `markup` false every character is plain text.
    static std::vector<StyledChar> Parse(std::string_view text, bool markup, const TextStyle& base = {});
    // Reads a colour value as tags write it; false when it is not one.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
