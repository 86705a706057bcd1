// Device states of the action layer, as of the current frame: mouse, pen, touch screen and the pointer (the
// device used last of those three). Read them through Mouse::current() and the like (InputSystem.h).
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

struct ButtonControl {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;
};

struct Mouse {
    Vector2 position;  // screen pixels, origin bottom left
    Vector2 delta;     // movement this frame
    Vector2 scroll;    // wheel movement this frame (y up is away from the user)
    ButtonControl leftButton, rightButton, middleButton;
    static const Mouse* current();  // nullptr until a mouse has reported
};

struct Pen {
    Vector2 position;
    Vector2 delta;
    Vector2 tilt;                 // -1..1 on each axis; its length grows as the pen leans
    float pressure = 0;           // 0..1
    bool inRange = false;         // hovering or touching
    ButtonControl tip;            // "press": the tip touches the surface
    static const Pen* current();  // nullptr when no pen is connected
};

struct TouchControl {
    int touchId = 0;  // 0 when the slot is free
    ButtonControl press;
    Vector2 position, delta, startPosition;
    TouchPhase phase = TouchPhase::Canceled;
    float radius = 0;
    float pressure = 0;
};

struct Touchscreen {
    static constexpr int kSlots = 10;
    TouchControl primaryTouch;                 // the first finger down
    std::array<TouchControl, kSlots> touches;  // slots in the order the fingers went down
    static const Touchscreen* current();       // nullptr until a touch has reported
};

struct Pointer {
    Vector2 position, delta;
    ButtonControl press;
    std::string deviceName = "Mouse";  // "Mouse", "Pen" or "Touchscreen"
    static const Pointer* current();
};

enum class InputDeviceKind { Mouse, Keyboard, Touchscreen, Pen };
enum class InputDeviceChange { Added, Removed, Disconnected, Reconnected, Enabled, Disabled };

struct InputDeviceInfo {
    InputDeviceKind kind = InputDeviceKind::Mouse;
    std::string name;  // "Mouse", "Keyboard", "Touchscreen", "Pen"
    int id = 0;
};

}  // namespace engine
