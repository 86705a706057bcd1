// Conversions between window pixels (origin bottom left) and rect transforms' local spaces.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // True when the screen point lies inside the rectangle (grown by `padding`: left, bottom, right, top).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera = nullptr,
                                             Vector4 padding = {});
    // The screen point in the rectangle's local space; false when the rectangle's plane is edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector2& localPoint);
    // A world point (overlay space) in window pixels.
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 world);
    // The axis-aligned box of the rectangle's corners in window pixels.
    static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace engine
