// Components on a graphic or its ancestors that may refuse a raycast at a screen point (masks, alpha tests).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    // True when a hit at `screenPoint` (window pixels, origin bottom left) may go through this component.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace engine
