/*
 * Gives the scene manager an index, a name and a builder for each scene; each builder creates one
 * root object.
 */
#include "game/core/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kStartupSceneIndex, "StartUp", [] { engine::GameObject::Create("StartUpRoot"); });
    scenes.Register(kMainSceneIndex, "Main", [] { engine::GameObject::Create("MainRoot"); });
}

}  // namespace game
