/*
 * Reaches the menu and the stack through the controllers' instances, so the query answers false
 * and the leaving steps are skipped while those do not exist.
 */
#include "game/flow/MainMenuUnderCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"

bool game::MainMenuUnderCanvasActive() {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller || !controller->UICanvas)
        return false;
    engine::Transform* menu = controller->UICanvas->transform().Find("MainScreen");
    return menu && menu->gameObject().activeInHierarchy();
}

// Both routines are started in the same call, neither waiting for the other, and each runs on its
// own controller rather than on the screen being left.
void game::LeaveForMainMenu() {
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->StartCoroutine(controller->RainBowAnimation(false));
    if (StackManager* stack = StackManager::Instance.get())
        stack->StartCoroutine(stack->OnselectPicBack());
}
