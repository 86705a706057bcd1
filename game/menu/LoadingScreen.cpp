#include "game/menu/LoadingScreen.h"

#include "engine/core/Runtime.h"
#include "game/core/SceneIndex.h"

void LoadingScreen::Start() {
    if (isCallCompletedVideo)
        return;
    isCallCompletedVideo = true;
    engine::Runtime::Current().scenes().LoadScene(game::kMainSceneIndex);
}
