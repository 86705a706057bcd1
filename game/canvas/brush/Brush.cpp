/*
 * Defines Brush's constructor and destructor here, with the filter header included, because
 * destroying the owned nodes needs the complete IFilter type.
 */
#include "game/canvas/brush/Brush.h"

#include "game/canvas/brush/filters/Filter.h"

namespace Pinselo::Tools {

Brush::Brush() = default;
Brush::~Brush() = default;

}  // namespace Pinselo::Tools
