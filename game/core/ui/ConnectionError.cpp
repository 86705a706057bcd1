/*
 * Splits a close press into immediate feedback and a delayed step back. The press handler checks
 * the input gate, closes it and schedules Close by name, and Close hands over to the screen stack.
 */
#include "game/core/ui/ConnectionError.h"

#include "game/core/animation/CommonAnimationController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"

void ConnectionError::Awake() {
    // Registers the name that the delayed Invoke uses.
    RegisterMessage("Close", [this] { Close(); });
}

void ConnectionError::onCloseButtonPressed(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    // The gate is closed for as long as Close is delayed, so a second press in between does not
    // schedule another step back.
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    if (CommonAnimationController* animation = CommonAnimationController::Instance.get())
        animation->Object_Scale_Animation(button, 0, false);
    Invoke("Close", 0.5f);
}

void ConnectionError::Close() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}
