#include "game/flow/LevelComplete.h"

#include "engine/core/GameObject.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/MainMenuUnderCanvas.h"

bool LevelComplete::OnBackButton() {
    if (IsNextClicked || MainMenuUnderCanvasActive())
        return true;
    GameUIController* controller = GameUIController::Instance.get();
    std::string mode = controller ? controller->CurrentModeType : std::string();
    if (mode == "ColorPages" || mode == "ColorRain") {
        // Colour pages and colour rain leave through the central controller's close sequences; the screen takes
        // itself off the stack.
        if (controller)
            controller->StartCoroutine(mode == "ColorPages" ? controller->CloseColorPageMode()
                                                            : controller->CloseColorRainMode());
        if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
            music->MainMenuBackgroundMusic();
        StackManager* stack = StackManager::Instance.get();
        if (stack && stack->PeekScreen() == &gameObject()) {
            stack->PopScreeen();
            engine::Destroy(&gameObject());
        }
    } else {
        LeaveForMainMenu();
    }
    return false;
}
