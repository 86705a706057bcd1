/*
 * Instantiates the glow program without a region test and registers it as additive.
 */
#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools::brush_shaders {

void RegisterGlow() {
    Register<Kind::Glow, false>("Pinselo/Glow", engine::BlendMode::Additive);
}

}  // namespace Pinselo::Tools::brush_shaders
