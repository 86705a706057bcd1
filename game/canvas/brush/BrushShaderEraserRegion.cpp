/*
 * Registers the eraser program with the region test, replacing what lies beneath.
 */
#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools::brush_shaders {

void RegisterEraserRegion() {
    Register<Kind::Eraser, true>("Pinselo/Eraser Region", engine::BlendMode::Replace);
}

}  // namespace Pinselo::Tools::brush_shaders
