/*
 * Answers each input query by forwarding it to the static Input class and keeps no state of its
 * own, so a subclass can replace single queries while the others go on reading the engine's input.
 */
#include "engine/ui/BaseInput.h"

#include "engine/input/Input.h"

namespace engine {

bool BaseInput::mousePresent() const {
    return Input::mousePresent();
}
Vector2 BaseInput::mousePosition() const {
    // Only x and y are kept, since the interface reports a flat position in window pixels.
    return Input::mousePosition().xy();
}
Vector2 BaseInput::mouseScrollDelta() const {
    return Input::mouseScrollDelta();
}
bool BaseInput::GetMouseButton(int button) const {
    return Input::GetMouseButton(button);
}
bool BaseInput::GetMouseButtonDown(int button) const {
    return Input::GetMouseButtonDown(button);
}
bool BaseInput::GetMouseButtonUp(int button) const {
    return Input::GetMouseButtonUp(button);
}
int BaseInput::touchCount() const {
    return Input::touchCount();
}
Touch BaseInput::GetTouch(int index) const {
    return Input::GetTouch(index);
}
bool BaseInput::GetKey(KeyCode key) const {
    return Input::GetKey(key);
}
bool BaseInput::GetKeyDown(KeyCode key) const {
    return Input::GetKeyDown(key);
}
std::string BaseInput::inputString() const {
    return Input::inputString();
}

}  // namespace engine
