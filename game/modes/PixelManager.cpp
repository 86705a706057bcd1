#include "game/modes/PixelManager.h"

#include "game/core/controller/GameUIController.h"

bool PixelManager::OnBackButton() {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller)
        return true;
    controller->isPixelMode = true;
    return controller->OnBackButton();
}
