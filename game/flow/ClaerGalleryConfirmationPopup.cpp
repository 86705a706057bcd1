#include "game/flow/ClaerGalleryConfirmationPopup.h"

#include "game/flow/MainMenuUnderCanvas.h"

bool ClaerGalleryConfirmationPopup::OnBackButton() {
    if (!IsYesButtonCliked)
        return true;
    LeaveForMainMenu();
    return false;
}
