#include "game/core/keyboard/ReturnFocusOnClose.h"

#include "engine/core/GameObject.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"

using game::ReturnFocusOnClose;

void ReturnFocusOnClose::OnDisable() {
    StackManager* stack = StackManager::Instance.get();
    if (!KeyboardNavigationController::isKeyBoardNavigation || !stack)
        return;
    // The stack lets go of a closing popup before it is destroyed: the top is already the screen below.
    engine::GameObject* top = stack->PeekScreen();
    if (!top || top == &gameObject() || !top->activeInHierarchy())
        return;
    if (auto* navigator = top->GetComponent<ExplicitKeyboardNavigation>(); navigator && navigator->IsListLoaded)
        navigator->SelectFirstSelectable();
}
