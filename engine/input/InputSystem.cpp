/*
 * Forwards each static call to the current runtime's InputState, looked up anew every time so
 * nothing is cached across runtimes. Without a runtime, lookups return nullptr, setters do nothing
 * and the remaining getters fall back to fixed values.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {
const Mouse* Mouse::current() {
    return InputState::Current() ? InputState::Current()->mouse() : nullptr;
}
const Pen* Pen::current() {
    return InputState::Current() ? InputState::Current()->pen() : nullptr;
}
const Touchscreen* Touchscreen::current() {
    return InputState::Current() ? InputState::Current()->touchscreen() : nullptr;
}
const Pointer* Pointer::current() {
    return InputState::Current() ? InputState::Current()->pointer() : nullptr;
}

// The pointer refers to a member of the InputState, so it must not be used after that runtime is
// gone; the same holds for onDeviceChange.
Event<>* InputSystem::onAfterUpdate() {
    return InputState::Current() ? &InputState::Current()->onAfterUpdate : nullptr;
}

Event<const InputDeviceInfo&, InputDeviceChange>* InputSystem::onDeviceChange() {
    return InputState::Current() ? &InputState::Current()->onDeviceChange : nullptr;
}

InputAction* InputSystem::FindAction(const std::string& name) {
    return InputState::Current() ? InputState::Current()->FindAction(name) : nullptr;
}

double InputSystem::pollingFrequency() {
    // The fallback of 60 equals the initial value of InputState's own field.
    return InputState::Current() ? InputState::Current()->pollingFrequency : 60;
}

void InputSystem::SetPollingFrequency(double hertz) {
    if (InputState::Current())
        InputState::Current()->pollingFrequency = hertz;
}

void InputSystem::EnableEnhancedTouch(bool enabled) {
    if (InputState::Current())
        InputState::Current()->enhancedTouch = enabled;
}

bool InputSystem::enhancedTouchEnabled() {
    return InputState::Current() && InputState::Current()->enhancedTouch;
}

}  // namespace engine
