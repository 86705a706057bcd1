/*
 * Forwards the common steps of a screen (gate, click sound, bounce, opening, closing, connection)
 * to the controllers that own them. Where the gate, sound, UI or stack controller is looked up and
 * is absent, the call does nothing or gives an empty name or a null screen, so callers need no
 * check of their own.
 */
#include "game/content/screens/ScreenActions.h"

#include "engine/core/GameObject.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"

bool ScreenActions::GateOpen() {
    return InputController::canInput();
}

void ScreenActions::CloseGate(float seconds) {
    InputController* gate = InputController::Existing();
    if (!gate)
        return;
    // The controller has a separate timed call for keyboard mode, so the mode is read at each
    // closing.
    if (KeyboardMode())
        gate->DisableInputForDelayKeyBoard(seconds);
    else
        gate->DisableInputForDelay(seconds);
}

void ScreenActions::Click() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

void ScreenActions::Bounce(engine::GameObject* control) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(control, 0);
}

std::string ScreenActions::Top() {
    StackManager* stack = StackManager::Instance.get();
    // Without a stack the name is empty, so a caller's comparison with a screen's name fails and
    // it leaves the stack alone.
    return stack ? stack->GetPeekScreenName() : std::string();
}

engine::GameObject* ScreenActions::Open(const std::string& screenName) {
    StackManager* stack = StackManager::Instance.get();
    return stack ? stack->SpawnUIScreen(screenName, false, true) : nullptr;
}

void ScreenActions::Back(bool respectGate) {
    // The stack's flag has the opposite sense: respectGate true is passed on as false.
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(!respectGate);
}

void ScreenActions::PopAndDestroyTop() {
    StackManager* stack = StackManager::Instance.get();
    if (!stack)
        return;
    if (engine::GameObject* top = stack->PopScreeen())
        engine::Destroy(top);
}

bool ScreenActions::Online() {
    return InternetConnectionController::Instance()->IsInternetAvailable();
}

bool ScreenActions::KeyboardMode() {
    return KeyboardNavigationController::isKeyBoardNavigation;
}
