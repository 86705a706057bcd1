// Colours of pixel art by numbers: the float and 8-bit forms of a pixel, the equality the boards use, the dark
// colours whose numbers are written in white, and the swatch number's colour by hue, saturation and value.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace game::pixelcolours {

// Two float colours are the same colour when their four channels' squared differences sum below 1e-10.
bool Same(engine::Color a, engine::Color b);
// Each channel clamped to 0..1, times 255, rounded to the nearest whole number with halves to the even one.
engine::Color32 ToBytes(engine::Color c);
engine::Color FromBytes(engine::Color32 c);
// Only a fully opaque pixel belongs to the picture; a nearly opaque one (alpha 0.99) lies outside.
inline bool IsInside(engine::Color c) {
    return c.a == 1.0f;
}

// The dark colours, in their fixed order (all opaque).
std::span<const engine::Color32> DarkColours();
bool IsDark(engine::Color32 c);

struct Hsv {
    float h = 0, s = 0, v = 0;  // each 0..1
};
Hsv ToHsv(engine::Color c);
// The swatch number's colour for a swatch of colour `c`: black on light colours, white on the dark families;
// none when no rule speaks (the label keeps what it had).
std::optional<engine::Color> SwatchLabelColour(engine::Color c);

}  // namespace game::pixelcolours
