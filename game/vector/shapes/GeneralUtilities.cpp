// Angle between vectors, computed in double precision before it is stored as a float.
#include "game/vector/shapes/GeneralUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PinseloPro::Vectrine {

float GeneralUtilities::AngleBetweenVectors(engine::Vector2 u, engine::Vector2 v) {
    const double lengths =
        std::sqrt(double(u.x) * u.x + double(u.y) * u.y) * std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    if (!(lengths > 0))
        return std::numeric_limits<float>::quiet_NaN();
    const double cosine = std::clamp((double(u.x) * v.x + double(u.y) * v.y) / lengths, -1.0, 1.0);
    const double angle = std::acos(cosine);
    const double cross = double(u.x) * v.y - double(u.y) * v.x;
    return static_cast<float>(cross > 0 ? angle : -angle);
}

}  // namespace PinseloPro::Vectrine
