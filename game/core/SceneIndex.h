// The build indices of the game's two scenes: the start-up scene and the main scene.
#pragma once

namespace game {

constexpr int kStartupSceneIndex = 0;
constexpr int kMainSceneIndex = 1;

}  // namespace game
