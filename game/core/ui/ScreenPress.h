// What every screen's press handlers share: the input gate, the click sound, the press bounce, a whole press in one
// call, and the screen stack's open, close and top. Each is skipped quietly when its controller does not exist.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {
class ScreenPress {
  public:
    static bool GateOpen();
    // Closes the input gate for `seconds` of real time.
    static void CloseGate(float seconds);
    static void Click();
    // The central controller's press bounce on `control` (none: nothing).
    static void Bounce(engine::GameObject* control);
    // The common animation controller's press bounce, the one the profile screens use (none: nothing).
    static void CommonBounce(engine::GameObject* control);
    // A whole press: false (nothing done) while the gate is closed; else closes it for `gateSeconds` real seconds,
    // clicks and gives `control` (when given) the common bounce.
    static bool Take(engine::GameObject* control, float gateSeconds);
    // The top screen's name; empty without a stack.
    static std::string Top();
    // Opens a screen by name over the UI canvas; none when it cannot be opened.
    static engine::GameObject* Open(const std::string& screenName);
    // The back protocol, ignoring the input gate (or, with `respectGate`, only while it is open).
    static void Back(bool respectGate = false);
    // Pops the top screen and destroys it, asking no one.
    static void PopAndDestroyTop();
    static bool Online();
    static bool KeyboardMode();
};
}  // namespace game
