// The canvas's current drawing configuration, written by the tool panel and read by every stroke: brush,
// colour, spacing and scale, paint texture, the canvas's mode and the chosen tool.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/canvas/brush/PointColor.h"

namespace Pinselo::Tools {

class Brush;

struct LineConfig {
    std::shared_ptr<Tools::Brush> Brush;
    Tools::PointColor Color;
    float Spacing = 1;
    float Scale = 1;
    std::shared_ptr<engine::Texture> Texture;  // crayon, glitter, pattern, sticker or reveal image
    std::string ModeType;                      // "TapToFill", "FillColors", "BlankSheet", "GlowMode", ...
    std::string SelectedMode;                  // "CrayonColorMode", ..., "StickerMode"
    bool IsHelpDone = false;
    bool IsAnyHelpPending = false;
    bool IsModeHelpDone = false;
};

}  // namespace Pinselo::Tools
