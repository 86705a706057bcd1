#include "game/modes/ZumpoWorkSheetMode.h"

#include "game/core/controller/GameUIController.h"

bool ZumpoWorkSheetMode::OnBackButton() {
    GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->OnColorPagesButton() : true;
}
