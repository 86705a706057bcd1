// The main scene's screen adaptation: canvas scaling on the UI canvas and the gameplay canvas, the screen-shape
// watch with its notch rectangles and letterboxed cameras, and the device detectors.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Scales the UI canvas with the screen (its driver picks the reference) and adds the gameplay canvas, scaled alike.
void AddCanvasScaling(engine::GameObject& uiCanvas);
// Adds the resolution detector on a full-screen rectangle of the UI canvas, the safe-area rectangles, the two
// cameras and the bars behind them; the device-type and car-display detectors are made once and kept.
void AddScreenDetectors(engine::GameObject& uiCanvas);

}  // namespace game
