/*
 * Compares, converts and classifies colours without any state beyond one constant table. The
 * boards collect their palettes in the 8-bit form and look up a colour's number with the tolerant
 * float comparison. The choice of a swatch label rests on the hue, saturation and value computed
 * here.
 */
#include "game/modes/pixel/PixelColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::pixelcolours {

// Absorbs float rounding only: neighbouring 8-bit levels differ by 1/255, whose square is about
// 1.5e-5, far above the limit.
bool Same(engine::Color a, engine::Color b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

engine::Color32 ToBytes(engine::Color c) {
    auto q = [](float v) {
        // nearbyint rounds in the default mode: to nearest, halves to even.
        const double scaled = static_cast<double>(std::clamp(v, 0.0f, 1.0f)) * 255.0;
        // For example 0.5 scales to 127.5 and becomes 128.
        return static_cast<std::uint8_t>(std::nearbyint(scaled));
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

engine::Color FromBytes(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::span<const engine::Color32> DarkColours() {
    static constexpr std::array<engine::Color32, 19> kDark = {{
        {0x84, 0x3B, 0x13}, {0x09, 0x29, 0x00}, {0x94, 0x31, 0x05}, {0x00, 0x00, 0x00}, {0x8C, 0x29, 0x00},
        {0x7B, 0x24, 0x01}, {0x5C, 0x22, 0x00}, {0x66, 0x24, 0x05}, {0x00, 0x65, 0xFF}, {0x00, 0x7B, 0xFF},
        {0x99, 0x43, 0x00}, {0x38, 0x29, 0xD8}, {0x75, 0x2D, 0x16}, {0x98, 0x51, 0x1C}, {0xAA, 0x57, 0x36},
        {0xA2, 0x44, 0x28}, {0x9A, 0x40, 0x1F}, {0x39, 0x36, 0x33}, {0x33, 0x20, 0x20},
    }};
    return kDark;
}

// An exact table lookup, not a measure of brightness: a colour one step away from an entry is not
// dark.
bool IsDark(engine::Color32 c) {
    const auto dark = DarkColours();
    return std::find(dark.begin(), dark.end(), c) != dark.end();
}

Hsv ToHsv(engine::Color c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0 ? d / mx : 0;
    // Greys skip this block, which would divide by zero, and keep hue 0.
    if (d > 0) {
        float h;
        if (mx == c.r)
            h = std::fmod((c.g - c.b) / d, 6.0f);
        else if (mx == c.g)
            h = (c.b - c.r) / d + 2;
        else
            h = (c.r - c.g) / d + 4;
        h /= 6;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives −0.5 / 6 = −0.083, which
        // wraps to 0.917.
        out.h = h < 0 ? h + 1 : h;
    }
    return out;
}

// Black needs a value above 0.35 and each white rule one below 0.35 or less, so the two cannot
// both match. A grey of 0.3 matches neither and returns none.
std::optional<engine::Color> SwatchLabelColour(engine::Color c) {
    const auto [h, s, v] = ToHsv(c);
    const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    std::optional<engine::Color> label;
    // In order; a later rule that matches overrides an earlier one.
    if (v > 0.35f)
        label = black;
    if (v < 0.2f && s < 0.2f)
        label = white;
    if (h >= 0.05f && h <= 0.1f && s > 0.4f && v < 0.3f)
        label = white;
    if (h >= 0.55f && h <= 0.7f && s > 0.4f && v < 0.35f)
        label = white;
    if (h >= 0.8f && h <= 0.9f && s < 0.3f && v < 0.25f)
        label = white;
    if (v < 0.3f && s >= 0.35f && s <= 0.6f && h >= 0.02f && h <= 0.05f)
        label = white;
    // Red lies at both ends of the hue circle, hence the two ranges.
    if (v < 0.25f && s >= 0.3f && s <= 0.5f && (h <= 0.02f || h >= 0.98f))
        label = white;
    if (v < 0.35f && h >= 0.5f && h <= 0.55f && s >= 0.8f)
        label = white;
    return label;
}

}  // namespace game::pixelcolours
