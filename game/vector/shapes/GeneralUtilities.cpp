// Angle between vectors (computed in double precision before it is stored as a float) and the triangle test.
#include "game/vector/shapes/GeneralUtilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PinseloPro::Vectrine {

// Measures signed angles for PathElement's arcs and flatness test, and tests a point against a
// triangle by barycentric weights.
float GeneralUtilities::AngleBetweenVectors(engine::Vector2 u, engine::Vector2 v) {
    const double lengths =
        std::sqrt(double(u.x) * u.x + double(u.y) * u.y) * std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    // Written as a negation so that a NaN length is caught too.
    if (!(lengths > 0))
        return std::numeric_limits<float>::quiet_NaN();
    const double cosine = std::clamp((double(u.x) * v.x + double(u.y) * v.y) / lengths, -1.0, 1.0);
    const double angle = std::acos(cosine);
    const double cross = double(u.x) * v.y - double(u.y) * v.x;
    // Parallel vectors have cross 0 and take the negative branch: (1, 0) to (-1, 0) gives -pi,
    // while (1, 0) to (0, 1) gives pi/2.
    return static_cast<float>(cross > 0 ? angle : -angle);
}

bool GeneralUtilities::PointInsideTriangle(engine::Vector2 p, engine::Vector2 p0, engine::Vector2 p1,
                                           engine::Vector2 p2) {
    const engine::Vector2 e0 = p1 - p0, e1 = p2 - p0, e2 = p - p0;
    const float dot00 = engine::Vector2::Dot(e1, e1);
    const float dot01 = engine::Vector2::Dot(e1, e0);
    const float dot02 = engine::Vector2::Dot(e1, e2);
    const float dot11 = engine::Vector2::Dot(e0, e0);
    const float dot12 = engine::Vector2::Dot(e0, e2);
    const float inverse = 1 / (dot00 * dot11 - dot01 * dot01);
    const float u = (dot11 * dot02 - dot01 * dot12) * inverse;
    const float v = (dot00 * dot12 - dot01 * dot02) * inverse;
    // For p0 (0, 0), p1 (4, 0) and p2 (0, 4), the point (1, 1) has u = v = 0.25 and is inside; (2,
    // 2) has u + v = 1 and is not.
    return u >= 0 && v >= 0 && u + v < 1;
}

}  // namespace PinseloPro::Vectrine
