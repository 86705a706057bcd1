#include "game/modes/ShapeColorManager.h"

#include "game/canvas/GamePlayUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"

bool ShapeColorManager::OnBackButton() {
    if (!InputController::canInput())
        return false;
    GameUIController* controller = GameUIController::Instance.get();
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    bool fromSlider = controller && controller->IsSliderCall;
    bool toastShown = gameplay ? gameplay->isExitToastShown() : controller && controller->isExitToastShown();
    if (!toastShown && !fromSlider) {
        if (gameplay)
            gameplay->ShowExitToast();
        else if (controller)
            controller->ShowExitToast();
        return false;
    }
    InputController::Instance()->DisableInputForDelay(1.0f);
    if (controller)
        controller->StartCoroutine(controller->CloseColorRainMode());
    return true;
}
