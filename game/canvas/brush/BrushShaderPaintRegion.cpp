/*
 * Instantiates the paint program with the region test, registered as alpha blended.
 */
#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools::brush_shaders {

void RegisterPaintRegion() {
    Register<Kind::Paint, true>("Pinselo/Brush Region", engine::BlendMode::Alpha);
}

}  // namespace Pinselo::Tools::brush_shaders
