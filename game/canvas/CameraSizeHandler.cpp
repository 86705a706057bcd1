#include "game/canvas/CameraSizeHandler.h"

void CameraSizeHandler::setUpScreenCameraSize() {
    // The painting canvas's camera fitting is not built yet; the canvas scaling already calls it at its points.
}

void CameraSizeHandler::Awake() {
    if (!Instance)
        Instance = this;
}

void CameraSizeHandler::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}
