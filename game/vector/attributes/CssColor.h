// Colours as CSS writes them: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", rgb()/rgba() with numbers or
// percentages, hsl()/hsla(), the 148 keywords (any case) and "transparent". "currentColor" is the caller's.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class CssColor {
  public:
    // The colour with its own alpha; none when the text is not a colour.
    static std::optional<engine::Color> Parse(std::string_view text);
    // True for "currentColor" in any case.
    static bool IsCurrentColor(std::string_view text);
};

}  // namespace PinseloPro::Vectrine
