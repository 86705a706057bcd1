// Colour conversions of the painting toolkit: RGB and HSV, all values in 0..1, hue as a fraction of a turn.
#pragma once

namespace Pinselo::Utils {

struct ColorUtil {
    // Black gives hue -1 (no hue); grey gives hue 0.
    static void RgbToHsv(float r, float g, float b, float& h, float& s, float& v);
    // A hue of 1 gives the colour of hue 0; a negative hue (black's) gives black.
    static void HsvToRgb(float h, float s, float v, float& r, float& g, float& b);
};

}  // namespace Pinselo::Utils
