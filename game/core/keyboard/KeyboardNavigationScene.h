// Puts keyboard mode into the main scene: the event system (when the scene has none), the keyboard controller with
// the shared highlight (hidden under the UI canvas), the cursors and the offline badge.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// `uiCanvas` holds the hidden highlight and the badge.
void AddKeyboardNavigation(engine::GameObject& uiCanvas);

}  // namespace game
