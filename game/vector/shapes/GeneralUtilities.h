// Small geometry helpers of the vector import.
#pragma once

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class GeneralUtilities {
  public:
    // Signed angle from u to v in radians: acos(u.v / (|u| |v|)), negated unless u.x v.y - u.y v.x > 0.
    // The cosine is held inside [-1, 1] against rounding; NaN when either vector has no length.
    static float AngleBetweenVectors(engine::Vector2 u, engine::Vector2 v);
};

}  // namespace PinseloPro::Vectrine
