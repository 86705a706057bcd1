/*
 * Registers itself as the shared instance, takes the main camera if none was assigned, and records
 * the allowed state.
 */
#include "game/core/input/ApplePencilInputHandler.h"

#include "game/canvas/CanvasController.h"
#include "game/core/controller/GameUIController.h"

void ApplePencilInputHandler::Awake() {
    instance = this;
    if (!mainCamera)
        mainCamera = engine::Camera::main();
}

void ApplePencilInputHandler::AllowRunUpdateLoop(bool status) {
    allowInput = status;
    if (!status)
        return;
    // Canvas is refreshed only when a controller has one; otherwise, and when input is turned off,
    // it keeps its old value.
    if (GameUIController* central = GameUIController::Instance.get(); central && central->PinseloCanvas)
        Canvas = central->PinseloCanvas;
}
