// The screen template "Prefabs/UIScreens/GamePause": a plain layer that dims the whole screen while the game is
// paused and takes every press, so nothing behind it reacts.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"

namespace {

engine::GameObject& BuildGamePause(engine::Transform* parent) {
    engine::GameObject& root = game::screenkit::Layer(parent, "GamePause");
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/GamePause", &BuildGamePause);

}  // namespace
