#include "game/core/input/InputController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/screens/InitialLanguageSelect.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/core/screens/StackManager.h"

namespace {
// Delays arrive as floats (1.7f is 1.7000000477): a reopen time this close counts as reached.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Its own creation step: it closes the gate and leaves the registration to the first lookup.
void InputController::Awake() {
    _canInput = false;
}

void InputController::StopPendingReopen() {
    if (reopen_ != 0)
        StopCoroutine(reopen_);
    reopen_ = 0;
}

void InputController::DisableInput() {
    StopPendingReopen();
    _canInput = false;
}

void InputController::EnableInput() {
    StopPendingReopen();
    _canInput = true;
}

void InputController::DisableInputForDelay(float delay) {
    StopPendingReopen();
    _canInput = false;
    reopen_ = StartCoroutine(EnableInputAfterDelay(delay));
}

void InputController::DisableInputForDelayKeyBoard(float delay) {
    DisableInputForDelay(delay);
}

engine::Routine InputController::EnableInputAfterDelay(float delay) {
    // Real time, so that a slowed or stopped game clock does not hold the gate shut.
    pauseTime = engine::Time::realtimeSinceStartupAsDouble() + delay;
    while (engine::Time::realtimeSinceStartupAsDouble() + kTimeEpsilon < pauseTime)
        co_await engine::NextFrame{};
    _canInput = true;
    reopen_ = 0;
}

void InputController::Update() {
    // The device back key arrives as Escape.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        OnDeviceBackKey();
}

void InputController::OnDeviceBackKey() {
    if (!_canInput || OnBackButtonPressedEvent.empty())
        return;
    StackManager* stack = StackManager::Instance.get();
    if (stack && stack->GetPeekScreenName() == "InitialLanguageSelect") {
        // The first-launch language screen: back means "continue in English".
        engine::GameObject* top = stack->PeekScreen();
        if (auto* screen = top ? top->GetComponent<InitialLanguageSelect>() : nullptr) {
            screen->OnBackButton();
            return;
        }
    }
    if (IsIntialHelpEnable)
        return;
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (stack && bundles && bundles->isFirstLaunchDetection && stack->GetPeekScreenName() == "SelectLanguagePopup") {
        // On the first-launch language chooser the back key means "continue".
        engine::GameObject* top = stack->PeekScreen();
        if (auto* chooser = top ? top->GetComponent<SelectLanguagePopup>() : nullptr) {
            chooser->OnBackButton();
            return;
        }
    }
    OnBackButtonPressedEvent.Invoke(false);
}
