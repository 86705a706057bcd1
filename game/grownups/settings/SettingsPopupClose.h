// The close control of the settings panel's popups: pressed, a click, input held for `hold` s and the back step
// of the screen stack `delay` s later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"

namespace game::settingspopup {

inline void PressClose(engine::Component& popup, engine::GameObject* button, float hold, float delay) {
    if (!InputController::canInput())
        return;
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    InputController::Instance()->DisableInputForDelay(hold);
    popup.Invoke("Close", delay, [] {
        if (StackManager* stack = StackManager::Instance.get())
            stack->OnBackButtonPressed(true);
    });
}

}  // namespace game::settingspopup
