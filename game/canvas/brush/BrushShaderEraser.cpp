/*
 * Registers the eraser program without a region test, replacing what lies beneath.
 */
#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools::brush_shaders {

void RegisterEraser() {
    Register<Kind::Eraser, false>("Pinselo/Eraser", engine::BlendMode::Replace);
}

}  // namespace Pinselo::Tools::brush_shaders
