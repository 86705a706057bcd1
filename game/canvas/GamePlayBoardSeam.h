// Where the gameplay screen's Next hands over to the board backgrounds and the reward cycle: the board routine of
// the "Gameplay_Background" object, reached through this hook so the board can live in its own files. Until a
// board sets the hook, a plain routine stands in: a finished picture opens the level-complete screen, anything
// else goes back to the picture chooser behind the rainbow.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

class GamePlayUI;

namespace game::gameplayboard {

// The board routine `MoveGamePlayBackground`, started 0.5 s after the second half of Next.
inline std::function<engine::Routine(GamePlayUI&)> MoveGamePlayBackground;
// The colour-pages variant `MoveGamePlayBackgroundColorPages`.
inline std::function<engine::Routine(GamePlayUI&)> MoveGamePlayBackgroundColorPages;

// The stand-in board routine.
engine::Routine PlainBoardRoutine(GamePlayUI& screen);

}  // namespace game::gameplayboard
