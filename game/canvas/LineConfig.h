// The canvas's drawing configuration as a component of the canvas object: the tool panel writes it and every
// stroke of the canvas's brush engine reads the same settings (brush, colour, texture, mode, tool, help flags).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/canvas/brush/LineConfig.h"

class LineConfig : public engine::Component {
  public:
    // Shared with the canvas's brush painter, so a change shows in the next stroke.
    std::shared_ptr<Pinselo::Tools::LineConfig> settings = std::make_shared<Pinselo::Tools::LineConfig>();

    Pinselo::Tools::LineConfig* operator->() { return settings.get(); }
};
