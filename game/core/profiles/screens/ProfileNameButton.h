// The add and save buttons of the name screens: usable, with the outline of their "Text" label, only while the
// field holds a name, and deaf to presses once their name has been taken.
#pragma once

namespace engine {
class GameObject;
}

namespace game {
class ProfileNameButton {
  public:
    static void Show(engine::GameObject* button, bool usable);
    static void StopCatchingInput(engine::GameObject* button);
};
}  // namespace game
