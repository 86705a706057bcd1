// The action layer's entry points: current devices, application actions by name, the after-update and
// device-change notices, polling frequency and the extended touch switch. Each uses the running runtime's
// input state.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevices.h"

namespace engine {

class InputSystem {
  public:
    // Raised after every input update (once a frame, after the actions).
    static Event<>* onAfterUpdate();
    // Raised when a device is added, removed, disconnected, reconnected, enabled or disabled.
    static Event<const InputDeviceInfo&, InputDeviceChange>* onDeviceChange();
    // An application action ("ZoomMove", "ScrollWheel"), or nullptr.
    static InputAction* FindAction(const std::string& name);
    static double pollingFrequency();
    static void SetPollingFrequency(double hertz);
    // Extended touch support (touch history for the actions); kept as a switch.
    static void EnableEnhancedTouch(bool enabled);
    static bool enhancedTouchEnabled();
};

}  // namespace engine
