#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState* State() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<InputState>() : nullptr;
}

}  // namespace

const Mouse* Mouse::current() { return State() ? State()->mouse() : nullptr; }
const Pen* Pen::current() { return State() ? State()->pen() : nullptr; }
const Touchscreen* Touchscreen::current() { return State() ? State()->touchscreen() : nullptr; }
const Pointer* Pointer::current() { return State() ? State()->pointer() : nullptr; }

Event<>* InputSystem::onAfterUpdate() { return State() ? &State()->onAfterUpdate : nullptr; }

Event<const InputDeviceInfo&, InputDeviceChange>* InputSystem::onDeviceChange() {
    return State() ? &State()->onDeviceChange : nullptr;
}

InputAction* InputSystem::FindAction(const std::string& name) { return State() ? State()->FindAction(name) : nullptr; }

double InputSystem::pollingFrequency() { return State() ? State()->pollingFrequency : 60; }

void InputSystem::SetPollingFrequency(double hertz) {
    if (State()) State()->pollingFrequency = hertz;
}

void InputSystem::EnableEnhancedTouch(bool enabled) {
    if (State()) State()->enhancedTouch = enabled;
}

bool InputSystem::enhancedTouchEnabled() { return State() && State()->enhancedTouch; }

}  // namespace engine
