// Rasterises colour-page shapes into texel maps (rows from the bottom): which shape owns each texel centre, and
// the ink coverage of an outline with four samples a texel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/modes/worksheet/WorksheetShapes.h"

namespace game {
// For each texel the index of the last shape covering its centre, or -1.
std::vector<std::int16_t> RasterOwners(const std::vector<WorksheetShape>& shapes, int width, int height);
// The shapes drawn over transparency with four samples a texel (straight, not premultiplied, alpha).
std::vector<engine::Color32> RasterColours(const std::vector<WorksheetShape>& shapes, int width, int height);
}  // namespace game
