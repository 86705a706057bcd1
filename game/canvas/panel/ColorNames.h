// The fixed table of the panel's colour names: the colour a crayon or blank-sheet particle starts with, and the
// frame value that picks the frame of the glitter, glow and water particles. Names match exactly.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace game::colornames {

// The table's colour; white for a name it does not hold.
engine::Color CheckColorCode(std::string_view name);
// The table's frame value; 0.99 for a name it does not hold.
float CheckColorValue1(std::string_view name);

}  // namespace game::colornames
