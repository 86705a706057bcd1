// The canvas's drawing configuration: what the tool panel chose and the brush engine reads (mode name, tool, help
// flag). One per canvas, on the canvas object; the brush engine grows it with the brush, colour and texture.
#pragma once

#include <string>

#include "engine/core/Component.h"

class LineConfig : public engine::Component {
  public:
    std::string ModeType;      // the painting mode the configuration was set for ("FillColors", ...)
    std::string SelectedMode;  // the tool ("CrayonColorMode", "StickerMode", ...); empty when none
    bool IsHelpDone = false;   // the first-use help hand may paint its demonstration
};
