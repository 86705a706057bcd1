#include "game/scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "engine/render/SortingLayer.h"
#include "game/scenes/MainScene.h"

namespace game {

void RegisterGameScenes(engine::SceneManager& scenes) {
    // The game's sorting layers, first drawn first: the garden's depth layer, then "UI", where a dimming popup
    // lifts what it points at.
    engine::SortingLayer::SetLayers({"Default", "NewCC", "UI"});
    scenes.Register(kStartupSceneIndex, "StartUp", &BuildStartupScene);
    scenes.Register(kMainSceneIndex, "Main", &BuildMainScene);
}

}  // namespace game
