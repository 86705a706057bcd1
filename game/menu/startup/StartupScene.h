// The start-up scene's objects: its camera and letterbox bars, the canvas with the stage, the four intro characters,
// the logo and its animation, the splash, the caption with its spinner and the loading bar, and the controller.
#pragma once

namespace game {

// Builds the scene's visible part and its controller (the content managers are made by the scene builder).
void BuildStartupLayout();

}  // namespace game
