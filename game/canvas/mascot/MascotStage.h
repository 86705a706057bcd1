// What the gameplay mascot needs of the screen that hosts its canvases: showing and hiding the lion canvas and the
// two rabbit canvases, and what the screen knows (its painting mode, whether it exists). The gameplay screen
// provides it; a test scene provides a plain one.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {
class MascotStage : public engine::Component {
  public:
    // The lion canvas: slides in along x (`fromBelow` false, `direct` false), rises from below and then tells the
    // mascot (`fromBelow`), or appears in place (`direct`).
    virtual void EnableLionCanvas(bool fromBelow, bool direct) = 0;
    // Slides the lion out (drops it down after a "no"), then tells the mascot.
    virtual void DisableLionCanvas() = 0;
    virtual bool IsLionCanvasShown() const = 0;
    // The rabbit canvases: the plain rabbit or the rabbit holding a board.
    virtual void EnableTikkoCanvas(bool board) = 0;
    virtual void DisableTikkoCanvas(bool board) = 0;
    virtual bool IsTikkoCanvasShown(bool board) const = 0;

    // The painting mode in force ("WaterWow", "TapToFill", ...), empty outside painting.
    virtual std::string CurrentMode() const = 0;
    // Whether the gameplay screen is up (the cheers hide the lion again only there).
    virtual bool GameplayScreenExists() const = 0;
};
}  // namespace game
