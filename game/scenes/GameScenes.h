// The game's two scenes, built on top of every subsystem: the start-up scene and the main scene.
#pragma once

#include "game/core/SceneIndex.h"

namespace engine {
class SceneManager;
}

namespace game {

// Defines the game's sorting layers and registers the builders of both scenes with the scene manager.
void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace game
