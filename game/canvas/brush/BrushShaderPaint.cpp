/*
 * Instantiates the paint program without the region test, registered as alpha blended.
 */
#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools::brush_shaders {

void RegisterPaint() {
    Register<Kind::Paint, false>("Pinselo/Brush", engine::BlendMode::Alpha);
}

}  // namespace Pinselo::Tools::brush_shaders
