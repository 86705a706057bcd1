/*
 * Registers the brush programs through their own functions; a repeated call leaves shaders already
 * registered in place.
 */
#include "game/canvas/brush/BrushShaders.h"

#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools {

void RegisterBrushShaders() {
    using namespace brush_shaders;
    RegisterPaint();
    RegisterPaintRegion();
    RegisterEraser();
    RegisterEraserRegion();
    RegisterGlow();
    RegisterSticker();
}

}  // namespace Pinselo::Tools
