// The gameplay screen as the mascot's stage: the lion and the two rabbits drawn on the screen's own layers, moved
// by the screen's layer slides, and the mascot itself living with the screen.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/canvas/mascot/MascotStage.h"

class GamePlayUI;
class LionSpineAnimationController;

namespace game {
class GamePlayMascotStage : public MascotStage {
  public:
    engine::Ref<GamePlayUI> gameplay;

    void EnableLionCanvas(bool fromBelow, bool direct) override;
    void DisableLionCanvas() override;
    bool IsLionCanvasShown() const override;
    void EnableTikkoCanvas(bool board) override;
    void DisableTikkoCanvas(bool board) override;
    bool IsTikkoCanvasShown(bool board) const override;
    std::string CurrentMode() const override;
    bool GameplayScreenExists() const override { return gameplay.get() != nullptr; }
};

// Draws the lion in the screen's "LionCanvas", the rabbit in "TikkoCanvas" and the rabbit with the board in
// "Board_tikkocanvas", and adds the mascot under the screen with this screen as its stage. A skeleton that does
// not load is logged and that character is skipped.
LionSpineAnimationController& HostGamePlayMascot(GamePlayUI& gameplay);
}  // namespace game
