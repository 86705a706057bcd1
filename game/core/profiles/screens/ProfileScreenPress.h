// The press every button of the child-profile screens starts with: nothing while the input gate is closed, then the
// gate closed for a moment, the click sound and the shared press bounce on the control.
#pragma once

namespace engine {
class GameObject;
}

class ProfileScreenPress {
  public:
    // False (nothing done) while the gate is closed; else closes it for `gateSeconds` real seconds, clicks and
    // bounces `control` (when given).
    static bool Take(engine::GameObject* control, float gateSeconds);
    static void Click();
    static void Bounce(engine::GameObject* control);
};
