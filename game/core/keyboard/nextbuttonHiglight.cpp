/*
 * Gives one button the focus through SelectthisObject, which Update calls on an arrow or mouse
 * press and a delayed call repeats after a resume. That method checks the mode and top screen
 * itself, so its callers need not test for "LevelComplete".
 */
#include "game/core/keyboard/nextbuttonHiglight.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"

using game::FocusKeys;

void nextbuttonHiglight::Awake() {
    RegisterMessage("SelectthisObject", [this] { SelectthisObject(); });
}

void nextbuttonHiglight::SelectthisObject() {
    if (!KeyboardNavigationController::isKeyBoardNavigation || FocusKeys::TopScreen() != "LevelComplete")
        return;
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->SetSendNavigationEvents(true);
    FocusKeys::Select(&gameObject());
    FocusKeys::Highlight(&gameObject(), 0);
}

void nextbuttonHiglight::Update() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    const bool mouseDown = engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1) ||
                           engine::Input::GetMouseButtonDown(2);
    if (FocusKeys::ArrowDown() || (mouseDown && gameObject().activeInHierarchy()))
        SelectthisObject();
    // This follows the selection above, so the highlight ends hidden when both happen in one
    // frame.
    if (FocusKeys::ChromReturnDown())
        FocusKeys::HideHighlight();
}

void nextbuttonHiglight::OnSubmit(engine::BaseEventData& /*eventData*/) {
    if (KeyboardNavigationController::isKeyBoardNavigation)
        FocusKeys::HideHighlight();
}

void nextbuttonHiglight::OnApplicationPause(bool paused) {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    if (paused) {
        // Only this button's own selection is cleared; another control keeps its focus.
        if (FocusKeys::Selected() == &gameObject())
            FocusKeys::Select(nullptr);
        FocusKeys::HideHighlight();
    } else {
        // The screen is checked when the delay ends, so nothing is selected if another is on top
        // by then.
        Invoke("SelectthisObject", 0.5f);
    }
}
