/*
 * Turns a tap into an accepted press: Take tests the shared input gate, closes it for the given
 * time, then plays the click and the bounce, each skipped when its controller does not exist.
 */
#include "game/core/profiles/screens/ProfileScreenPress.h"

#include "game/core/animation/CommonAnimationController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/input/InputController.h"

bool ProfileScreenPress::Take(engine::GameObject* control, float gateSeconds) {
    if (!InputController::canInput())
        return false;
    InputController::Instance()->DisableInputForDelay(gateSeconds);
    Click();
    Bounce(control);
    return true;
}

void ProfileScreenPress::Click() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

// A null `control` goes without the bounce, while Take still accepts the press.
void ProfileScreenPress::Bounce(engine::GameObject* control) {
    if (CommonAnimationController* animation = CommonAnimationController::Instance.get(); animation && control)
        animation->Object_Scale_Animation(control, 0, false);
}
