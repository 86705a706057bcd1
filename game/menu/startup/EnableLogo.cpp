/*
 * Forwards two animation events to the logo object and the loading controller, doing nothing when
 * the target is gone; the message names must match the clip's events.
 */
#include "game/menu/startup/EnableLogo.h"

#include "engine/core/GameObject.h"
#include "game/menu/LoadingScreen.h"

void EnableLogo::Awake() {
    RegisterMessage("EnableLogoImage", [this] { EnableLogoImage(); });
    RegisterMessage("AnimationFinish", [this] { AnimationFinish(); });
}

void EnableLogo::EnableLogoImage() {
    if (engine::GameObject* shown = logo.get())
        shown->SetActive(true);
}

void EnableLogo::AnimationFinish() {
    if (LoadingScreen* controller = AnimationController.get())
        controller->OnAnimationCompletes();
}
