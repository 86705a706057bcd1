// The main scene's screen adaptation: canvas scaling on the UI canvas and the gameplay canvas, the screen-shape
// watch with its notch rectangles and letterboxed cameras, and the device detectors.
#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

struct SceneCameras {
    engine::Camera* main = nullptr;      // "Main Camera", through which board touches are converted
    engine::Camera* gameplay = nullptr;  // the painting canvas's camera
};

// Scales the UI canvas with the screen (its driver picks the reference) and adds the gameplay canvas, scaled alike;
// gives the gameplay canvas.
engine::GameObject& AddCanvasScaling(engine::GameObject& uiCanvas);
// Adds the resolution detector on a full-screen rectangle of the UI canvas, the safe-area rectangles, the two
// cameras and the bars behind them; the device-type and car-display detectors are made once and kept.
SceneCameras AddScreenDetectors(engine::GameObject& uiCanvas);

}  // namespace game
