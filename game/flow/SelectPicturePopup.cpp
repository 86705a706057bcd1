#include "game/flow/SelectPicturePopup.h"

#include "game/flow/MainMenuUnderCanvas.h"

bool SelectPicturePopup::OnBackButton() {
    if (IsCloseCalled || MainMenuUnderCanvasActive())
        return true;
    LeaveForMainMenu();
    IsCloseCalled = true;
    return false;
}
