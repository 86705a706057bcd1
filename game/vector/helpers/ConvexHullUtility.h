// The convex hull of a set of 2D points by QuickHull, in the order the recursion inserts the hull points (from the
// leftmost point over the upper chain to the rightmost, then back along the lower chain).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class ConvexHullUtility {
  public:
    // The hull points; fewer than three points come back unchanged.
    static std::vector<engine::Vector2> QuickHull(const std::vector<engine::Vector2>& points);
    // The same for 3D points by their x and y; the hull keeps the points themselves (z included).
    static std::vector<engine::Vector3> QuickHull(const std::vector<engine::Vector3>& points);

    // 1 when P lies left of the directed line A -> B ((B - A) x (P - A) > 0), else -1.
    static int PointLocation(engine::Vector2 A, engine::Vector2 B, engine::Vector2 P);
    // |(B - A) x (A - C)|: twice the area of the triangle, which orders points by their distance from A-B.
    static float Distance(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C);
};

}  // namespace PinseloPro::Vectrine
