// The shapes of a colour-page picture: each drawn shape's triangles in picture texels (x right, y up from the
// frame's bottom edge) with its colour, read through the game's own SVG import.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace game {
struct WorksheetShape {
    std::vector<engine::Vector2> corners;  // three a triangle
    engine::Color colour;
};

// Imports and tessellates `svgText`, whose frame is `frameHeight` units tall; one entry per shape that draws.
engine::Result<std::vector<WorksheetShape>> ReadWorksheetShapes(const std::string& svgText, const std::string& name,
                                                                float frameHeight = 592);
}  // namespace game
