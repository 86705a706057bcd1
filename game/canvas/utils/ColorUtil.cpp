/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors of 60 degrees.
 */
#include "game/canvas/utils/ColorUtil.h"

#include <algorithm>

namespace Pinselo::Utils {

void ColorUtil::RgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    v = max;
    if (max == 0) {
        s = 0;
        h = -1;
        return;
    }
    s = (max - min) / max;
    if (max == min) {
        h = 0;
        return;
    }
    const float delta = max - min;
    float degrees;
    if (max == r)
        degrees = 60 * (g - b) / delta;
    else if (max == g)
        degrees = 60 * ((b - r) / delta + 2);
    else
        degrees = 60 * ((r - g) / delta + 4);
    // Red with more blue than green lands below zero: (1, 0, 0.5) gives -30 degrees, which becomes
    // 330 and a hue of about 0.917.
    if (degrees < 0)
        degrees += 360;
    h = degrees / 360;
}

void ColorUtil::HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    int i = static_cast<int>(h * 6);
    float f = h * 6 - static_cast<float>(i);
    if (i == 6) {
        i = 0;
        f = 0;
    }
    const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    // The sign is tested on h itself, because the cast turns -0.1 * 6 into sector 0. As an
    // example, h = 0.25 with s = v = 1 gives sector 1, f = 0.5 and the colour (0.5, 1, 0).
    switch (h < 0 ? -1 : i) {
        case 0:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        default:
            r = g = b = 0;
            break;
    }
}

}  // namespace Pinselo::Utils
