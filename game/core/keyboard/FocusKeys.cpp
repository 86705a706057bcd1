/*
 * Stateless helpers over the input, the event system, the keyboard controller and the screen
 * stack. Selection and highlight are separate things here: Select tells the event system,
 * Highlight moves the controller's image, and a navigator calls both to keep them together.
 * Without an event system, controller or stack, the selection, highlight and screen helpers do
 * nothing or return an empty result.
 */
#include "game/core/keyboard/FocusKeys.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"

using game::FocusKeys;

using engine::Input;
using engine::KeyCode;

std::optional<DIRECTION> FocusKeys::MoveThisFrame() {
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    // Shift+Tab has to be tested before the plain Tab of the next test, which would take it as a
    // move right. One direction comes out per frame: Left and Up pressed together give left.
    if (Input::GetKeyDown(KeyCode::LeftArrow) || (tab && Input::GetKey(KeyCode::LeftShift)))
        return DIRECTION::left;
    if (Input::GetKeyDown(KeyCode::RightArrow) || tab)
        return DIRECTION::right;
    if (Input::GetKeyDown(KeyCode::UpArrow))
        return DIRECTION::up;
    if (Input::GetKeyDown(KeyCode::DownArrow))
        return DIRECTION::down;
    return std::nullopt;
}

bool FocusKeys::ArrowDown() {
    return Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow) ||
           Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow);
}

bool FocusKeys::ArrowHeld() {
    return Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::UpArrow) ||
           Input::GetKey(KeyCode::DownArrow);
}

bool FocusKeys::ChromReturnDown() {
    KeyboardNavigationController* controller = KeyboardNavigationController::Instance.get();
    return Input::GetKeyDown(controller ? controller->ChromReturn : KeyCode::LineFeed);
}

bool FocusKeys::SubmitDown() {
    return Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetKeyDown(KeyCode::Return) ||
           Input::GetKeyDown(KeyCode::Space) || ChromReturnDown();
}

bool FocusKeys::MousePressDown() {
    return Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1);
}

// The count in steps belongs to the caller and is not reset here, so several calls can share one
// budget; the budget also ends the walk on a ring where every control is hidden. Example: A leads
// to hidden B, and B to active C. From A with steps 0 and maxSteps 5 the result is C and steps is
// 2; with maxSteps 1 it is none and steps is 1.
engine::Selectable* FocusKeys::NextActive(engine::Selectable* from, DIRECTION direction, int& steps, int maxSteps) {
    for (engine::Selectable* current = from; current && steps < maxSteps;) {
        ++steps;
        engine::Selectable* next = Neighbour(*current, direction);
        if (!next || next->gameObject().activeInHierarchy())
            return next;
        current = next;
    }
    return nullptr;
}

engine::Selectable* FocusKeys::Neighbour(const engine::Selectable& from, DIRECTION direction) {
    switch (direction) {
        case DIRECTION::left:
            return from.FindSelectableOnLeft();
        case DIRECTION::right:
            return from.FindSelectableOnRight();
        case DIRECTION::up:
            return from.FindSelectableOnUp();
        case DIRECTION::down:
            return from.FindSelectableOnDown();
    }
    // Reached only by a value outside the four directions.
    return nullptr;
}

engine::GameObject* FocusKeys::Selected() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

void FocusKeys::Select(engine::GameObject* object) {
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->SetSelectedGameObject(object);
}

bool FocusKeys::Submit(engine::GameObject* object, engine::BaseEventData& eventData) {
    return engine::ExecuteEvents::Execute<engine::ISubmitHandler>(
        object, [&](engine::ISubmitHandler& handler) { handler.OnSubmit(eventData); });
}

void FocusKeys::SubmitSelectedControl() {
    engine::GameObject* selected = Selected();
    if (!selected || !(selected->GetComponent<engine::Button>() || selected->GetComponent<engine::Dropdown>() ||
                       selected->GetComponent<engine::InputField>()))
        return;
    // Selected() returned an object, so the event system passed here exists.
    engine::BaseEventData data(engine::EventSystem::current());
    Submit(selected, data);
}

// Keyboard mode is not tested here: the controller's own method leaves early without it.
void FocusKeys::Highlight(engine::GameObject* object, float yOffset) {
    if (KeyboardNavigationController* controller = KeyboardNavigationController::Instance.get())
        controller->SetHighlightImageForSelectedUI(object, yOffset);
}

void FocusKeys::HideHighlight() {
    if (KeyboardNavigationController* controller = KeyboardNavigationController::Instance.get())
        controller->ResetHighlightImageProperties();
}

std::string FocusKeys::TopScreen() {
    StackManager* stack = StackManager::Instance.get();
    return stack ? stack->GetPeekScreenName() : std::string();
}
