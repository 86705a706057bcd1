/*
 * Answers the event that the overlay's "Out" clip fires at its end, hiding the overlay and setting
 * a shared flag.
 */
#include "game/core/animation/DisableRainbowanimation.h"

#include "engine/core/GameObject.h"
#include "game/core/controller/GameUIController.h"

void DisableRainbowanimation::Awake() {
    RegisterMessage(kEvent, [this] { Disableanimation(); });
}

void DisableRainbowanimation::Disableanimation() {
    gameObject().SetActive(false);
    GameUIController::ColorPagesLoadingCompleted = true;
}
