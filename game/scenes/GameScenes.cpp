#include "game/scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "game/scenes/MainScene.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kStartupSceneIndex, "StartUp", &BuildStartupScene);
    scenes.Register(kMainSceneIndex, "Main", &BuildMainScene);
}

}  // namespace game
