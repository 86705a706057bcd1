// The pixel size UI art is rendered at: the size a graphic's rect covers on screen, its rect in canvas units
// times the canvas scale factor.
#pragma once

#include <cmath>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Canvas units to screen pixels for the graphic's canvas (1 without one).
inline float ArtScale(const Graphic& graphic) {
    Canvas* canvas = graphic.canvas();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// Width and height in whole pixels, rounded up so the art is never drawn enlarged; 0 for an empty rect.
inline std::pair<int, int> ArtPixelSize(Vector2 sizeUnits, float scale) {
    auto side = [scale](float units) {
        float px = units * scale;
        return px > 0.01f ? static_cast<int>(std::ceil(px - 0.01f)) : 0;
    };
    return {side(sizeUnits.x), side(sizeUnits.y)};
}

}  // namespace engine
