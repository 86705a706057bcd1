/*
 * Forwards the steps of a button press and the screen stack calls to the controllers that own
 * them, and keeps no state of its own. Take runs gate, click and bounce as one step, while
 * handlers with other work in between call the pieces separately. Top and Open answer with an
 * empty name or null when there is no stack, so callers can test the result alone.
 */
#include "game/core/ui/ScreenPress.h"

#include "engine/core/GameObject.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/core/animation/CommonAnimationController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"

using game::ScreenPress;

bool ScreenPress::GateOpen() {
    return InputController::canInput();
}

void ScreenPress::CloseGate(float seconds) {
    InputController* gate = InputController::Existing();
    if (!gate)
        return;
    // Keyboard mode has its own delay call, chosen by the mode in force when the gate is closed.
    if (KeyboardMode())
        gate->DisableInputForDelayKeyBoard(seconds);
    else
        gate->DisableInputForDelay(seconds);
}

void ScreenPress::Click() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

void ScreenPress::Bounce(engine::GameObject* control) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(control, 0);
}

void ScreenPress::CommonBounce(engine::GameObject* control) {
    if (CommonAnimationController* animation = CommonAnimationController::Instance.get(); animation && control)
        animation->Object_Scale_Animation(control, 0, false);
}

bool ScreenPress::Take(engine::GameObject* control, float gateSeconds) {
    // Tested before anything else, so a refused press makes no sound and does not start a new
    // delay.
    if (!InputController::canInput())
        return false;
    InputController::Instance()->DisableInputForDelay(gateSeconds);
    Click();
    CommonBounce(control);
    return true;
}

std::string ScreenPress::Top() {
    StackManager* stack = StackManager::Instance.get();
    return stack ? stack->GetPeekScreenName() : std::string();
}

engine::GameObject* ScreenPress::Open(const std::string& screenName) {
    StackManager* stack = StackManager::Instance.get();
    return stack ? stack->SpawnUIScreen(screenName, false, true) : nullptr;
}

void ScreenPress::Back(bool respectGate) {
    // The flag is inverted on the way: the default respectGate of false passes true, which tells
    // the stack to go back even while input is held.
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(!respectGate);
}

void ScreenPress::PopAndDestroyTop() {
    StackManager* stack = StackManager::Instance.get();
    if (!stack)
        return;
    // A null result from the pop means there is nothing to destroy.
    if (engine::GameObject* top = stack->PopScreeen())
        engine::Destroy(top);
}

bool ScreenPress::Online() {
    return InternetConnectionController::Instance()->IsInternetAvailable();
}

bool ScreenPress::KeyboardMode() {
    return KeyboardNavigationController::isKeyBoardNavigation;
}
