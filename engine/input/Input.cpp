#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState* State() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<InputState>() : nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State() && State()->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State() && State()->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State() && State()->GetKeyUp(key); }
bool Input::anyKey() { return State() && State()->anyKey(); }
bool Input::anyKeyDown() { return State() && State()->anyKeyDown(); }
std::string Input::inputString() { return State() ? State()->inputString() : std::string(); }

bool Input::GetMouseButton(int button) { return State() && State()->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State() && State()->GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State() && State()->GetMouseButtonUp(button); }
Vector3 Input::mousePosition() { return State() ? Vector3(State()->mousePosition()) : Vector3{}; }
Vector2 Input::mouseScrollDelta() { return State() ? State()->mouseScrollDelta() : Vector2{}; }
bool Input::mousePresent() { return State() && State()->mouse() != nullptr; }

int Input::touchCount() { return State() ? static_cast<int>(State()->touches().size()) : 0; }

Touch Input::GetTouch(int index) {
    if (!State() || index < 0 || index >= touchCount()) return {};
    return State()->touches()[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() { return State() ? State()->touches() : std::vector<Touch>{}; }
bool Input::multiTouchEnabled() { return !State() || State()->multiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) {
    if (State()) State()->SetMultiTouchEnabled(enabled);
}
bool Input::simulateMouseWithTouches() { return !State() || State()->simulateMouseWithTouches(); }
void Input::SetSimulateMouseWithTouches(bool simulate) {
    if (State()) State()->SetSimulateMouseWithTouches(simulate);
}
void Input::ResetInputAxes() {
    if (State()) State()->ResetInputAxes();
}

}  // namespace engine
