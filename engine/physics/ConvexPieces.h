// Splits a simple polygon into convex pieces small enough for the physics engine (at most 8 corners).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Convex polygons are kept whole when they have at most `maxCorners` corners; others are cut into
// triangles by ear clipping. Either winding is accepted; pieces come out counter-clockwise. Fewer than
// three distinct corners, or no area, give nothing.
std::vector<std::vector<Vector2>> SplitIntoConvexPieces(const std::vector<Vector2>& polygon, int maxCorners = 8);

}  // namespace engine
