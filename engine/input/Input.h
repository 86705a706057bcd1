// Legacy-style input accessors, polled per frame: keys (went down, held, went up), mouse buttons and
// position, touches, multi-touch and mouse-from-touch switches. Screen positions are pixels with the origin
// at the bottom left. Each reads the running runtime's input state (nothing pressed without one).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame.
    static std::string inputString();

    // button 0 left (or the first finger while touches simulate the mouse), 1 right, 2 middle
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // The touch at `index` of this frame's list (a default touch when out of range).
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);
    static void ResetInputAxes();
};

}  // namespace engine
