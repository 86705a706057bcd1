// Finds a control of a screen by the name its template gives it, for scripted presses: "NAME", a path
// "Parent/Child" (the control and the names of its nearest ancestors) or "NAME#k", the k-th (from 1) of the
// matching controls in drawing order. Only active, interactable controls count; a press lands where a finger could
// reach the control.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {
class GameObject;
}

namespace app {

// The matching control under `screen`; the error names the screen and the controls it holds.
engine::Result<engine::GameObject*> FindControl(engine::GameObject& screen, const std::string& query);
// Any active object with a rectangle under `screen`, named as for FindControl: what a scripted drag aims at (a
// character, a toy, a drawing board), which need not be a control.
engine::Result<engine::GameObject*> FindObject(engine::GameObject& screen, const std::string& query);
// The active, interactable controls under `screen`, in drawing order.
std::vector<engine::GameObject*> ControlsOf(engine::GameObject& screen);
// The centre of an object's rectangle in screen pixels (origin bottom left).
engine::Vector2 ScreenCentre(const engine::GameObject& object);
// Where a tap reaches the control, in screen pixels (origin bottom left): the centre of the part of its rectangle
// that its masks, scroll viewports and the window of size `window` let through. Fails when they hide all of it,
// or when something else drawn over that point would take the tap (a real finger could not press the control
// there either).
engine::Result<engine::Vector2> PressPoint(const engine::GameObject& control, engine::Vector2 window);
// The point (fx, fy) of an object's rectangle in screen pixels (origin bottom left): fractions of its width and
// height from its centre, x rightwards and y downwards (0.5 is the right or the bottom edge).
engine::Vector2 PointOf(const engine::GameObject& object, float fx, float fy);

}  // namespace app
