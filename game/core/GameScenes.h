// The game's two scenes: the start-up scene (index 0) and the main scene (index 1).
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

constexpr int kStartupSceneIndex = 0;
constexpr int kMainSceneIndex = 1;

// Registers the builders of both scenes with the scene manager.
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
