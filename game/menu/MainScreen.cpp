#include "game/menu/MainScreen.h"

#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"

void MainScreen::Awake() {
    if (!Instance)
        Instance = this;
}

void MainScreen::Start() {
    StartCoroutine(FirstFrame());
}

engine::Routine MainScreen::FirstFrame() {
    // The menu is placed in the scene from the start; the controllers it needs come up one per frame.
    co_await engine::WaitUntil([] { return StackManager::Instance.get() != nullptr; });
    // Input stays closed while the menu settles: 0.5 s now, then 3 s from half a second later.
    InputController::Instance()->DisableInputForDelay(0.5f);
    StackManager::Instance->PushScreen(&gameObject());
    Invoke("CloseInputWhileMenuOpens", 0.5f, [] { InputController::Instance()->DisableInputForDelay(3.0f); });
}
