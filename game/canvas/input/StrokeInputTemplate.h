// The stroke input's parts of the canvas template: the screen camera's input component, the drawing surface
// "pattern_bg" that strokes must start on, and the eraser cursor.
#pragma once

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CanvasController;
class CameraSizeHandler;

namespace game::pinselo {

inline constexpr const char* kEraserCursorArt = "Art/Canvas/EraserCursor";
inline constexpr const char* kColorFillSound = "Sounds/Canvas/ColorFill";

// The screen camera controller on `screenCamera`'s object, bound to the canvas, its configuration and `fit`.
void AddStrokeInput(engine::GameObject& screenCameraObject, CanvasController& canvas, engine::Camera& screenCamera,
                    CameraSizeHandler& fit);
// "pattern_bg": a 2D box over the picture (890 x 592), centred on the canvas.
engine::GameObject& DrawingSurface(engine::Transform& canvas);
// The eraser cursor: the ring on the canvas planes' layer, above the outline, hidden until a stroke shows it.
engine::GameObject& EraserCursor(engine::Transform& canvas);

}  // namespace game::pinselo
