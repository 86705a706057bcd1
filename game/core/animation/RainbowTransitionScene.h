// The rainbow overlay that covers moves into and out of colouring, with its "In" and "Out" animations; it lies over
// every screen of the UI canvas.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The overlay "Rainbow_Animation" (hidden): coloured bands that sweep in when it is shown and out on the trigger
// "Out", whose last moment switches it off (DisableRainbowanimation).
engine::GameObject& BuildRainbowOverlay(engine::GameObject& uiCanvas);

}  // namespace game
