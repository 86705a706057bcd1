// The painting canvas's template "Prefabs/Pinselo": a root "Pinselo" whose first child carries the canvas and its
// drawing configuration, with the canvas camera (the brush layer into the paint, without clearing; its white and
// black 890 x 592 sheets) and the screen camera (the canvas's planes on render layer 5, with the camera fit).
// The screen camera draws nothing but the planes: a board assigned to it sorts below them (order in layer below
// kBackLayerOrder), the panels above (overlay canvases, or orders above kOutlineOrder).
#pragma once

class CanvasController;

namespace game::pinselo {

inline constexpr const char* kTemplatePath = "Prefabs/Pinselo";
inline constexpr float kScreenCameraDepth = 1;    // after the main camera, before the overlay canvases
inline constexpr float kCanvasCameraDepth = -10;  // paints before anything shows the paint

// The one canvas of the run: the central controller's PinseloCanvas, or, when there is none yet, a new copy of the
// template (named "Pinselo") kept there. None, logged, when the template cannot be built.
CanvasController* EnsurePinselo();

}  // namespace game::pinselo
