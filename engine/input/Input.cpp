/*
 * Forwards each static query to the InputState that InputState::Current() returns, and holds no
 * state of its own. Each call looks the state up again and tests it for null before use, so the
 * functions can be called when there is none: queries then give a neutral default and setters do
 * nothing.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {
bool Input::GetKey(KeyCode key) {
    return InputState::Current() && InputState::Current()->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputState::Current() && InputState::Current()->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputState::Current() && InputState::Current()->GetKeyUp(key);
}
bool Input::anyKey() {
    return InputState::Current() && InputState::Current()->anyKey();
}
bool Input::anyKeyDown() {
    return InputState::Current() && InputState::Current()->anyKeyDown();
}
std::string Input::inputString() {
    return InputState::Current() ? InputState::Current()->inputString() : std::string();
}

bool Input::GetMouseButton(int button) {
    return InputState::Current() && InputState::Current()->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return InputState::Current() && InputState::Current()->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputState::Current() && InputState::Current()->GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
    return InputState::Current() ? Vector3(InputState::Current()->mousePosition()) : Vector3{};
}
Vector2 Input::mouseScrollDelta() {
    return InputState::Current() ? InputState::Current()->mouseScrollDelta() : Vector2{};
}
// A state can exist without a mouse, so the device pointer is tested as well.
bool Input::mousePresent() {
    return InputState::Current() && InputState::Current()->mouse() != nullptr;
}

int Input::touchCount() {
    return InputState::Current() ? static_cast<int>(InputState::Current()->touches().size()) : 0;
}

// The index is checked against the current list before the cast to size_t, which would turn -1
// into a huge index.
Touch Input::GetTouch(int index) {
    if (!InputState::Current() || index < 0 || index >= touchCount())
        return {};
    return InputState::Current()->touches()[static_cast<size_t>(index)];
}

// Returns a copy, so a caller's list does not change when the state's list does.
std::vector<Touch> Input::touches() {
    return InputState::Current() ? InputState::Current()->touches() : std::vector<Touch>{};
}
// Without a state this answers true, unlike the button queries, which answer false.
bool Input::multiTouchEnabled() {
    return !InputState::Current() || InputState::Current()->multiTouchEnabled();
}
// Without a state the value is dropped, not remembered for a later one.
void Input::SetMultiTouchEnabled(bool enabled) {
    if (InputState::Current())
        InputState::Current()->SetMultiTouchEnabled(enabled);
}
bool Input::simulateMouseWithTouches() {
    return !InputState::Current() || InputState::Current()->simulateMouseWithTouches();
}
void Input::SetSimulateMouseWithTouches(bool simulate) {
    if (InputState::Current())
        InputState::Current()->SetSimulateMouseWithTouches(simulate);
}
void Input::ResetInputAxes() {
    if (InputState::Current())
        InputState::Current()->ResetInputAxes();
}

}  // namespace engine
