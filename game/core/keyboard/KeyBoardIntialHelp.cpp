#include "game/core/keyboard/KeyBoardIntialHelp.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"

using game::FocusKeys;

void KeyBoardIntialHelp::OnEnable() {
    // The overlay owns the screen: every key closes it here, so the device back key must not close it a second
    // time (and the screen under it with it) in the same frame.
    InputController* gate = InputController::Instance();
    gate_ = gate;
    backKeyWasInert_ = gate->IsIntialHelpEnable;
    gate->IsIntialHelpEnable = true;
}

void KeyBoardIntialHelp::Update() {
    if (!engine::Input::anyKeyDown() || FocusKeys::TopScreen() != gameObject().name())
        return;
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

void KeyBoardIntialHelp::OnDisable() {
    // The gate kept from OnEnable: while the scene is torn down no new one may be made.
    if (InputController* gate = gate_.get()) {
        gate->IsIntialHelpEnable = backKeyWasInert_;
        if (KeyboardNavigationController::isKeyBoardNavigation)
            gate->DisableInputForDelayKeyBoard(1.0f);
    }
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->InitialHelp(false);
}
