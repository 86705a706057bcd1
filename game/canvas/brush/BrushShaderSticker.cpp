/*
 * Instantiates the sticker program without a region test, registered as alpha blended.
 */
#include "game/canvas/brush/BrushPrograms.h"

namespace Pinselo::Tools::brush_shaders {

void RegisterSticker() {
    Register<Kind::Sticker, false>("Pinselo/Sticker", engine::BlendMode::Alpha);
}

}  // namespace Pinselo::Tools::brush_shaders
