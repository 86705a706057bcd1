// Small geometry helpers of the vector import: the angle between two vectors and the point-in-triangle test.
#pragma once

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class GeneralUtilities {
  public:
    // Signed angle from u to v in radians: acos(u.v / (|u| |v|)), negated unless u.x v.y - u.y v.x > 0.
    // The cosine is held inside [-1, 1] against rounding; NaN when either vector has no length.
    static float AngleBetweenVectors(engine::Vector2 u, engine::Vector2 v);
    // True when p lies in the triangle p0 p1 p2 by its barycentric weights u (of p2) and v (of p1): both at least 0
    // and u + v below 1, so the corner p0 and the edges from it count as inside and the edge p1-p2 does not.
    static bool PointInsideTriangle(engine::Vector2 p, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
};

}  // namespace PinseloPro::Vectrine
