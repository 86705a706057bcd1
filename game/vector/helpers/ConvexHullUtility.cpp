/*
 * Finds the outer points of a set by splitting it at the line between its leftmost and rightmost
 * points and then repeatedly taking the point farthest from an edge. HullBuilder holds the growing
 * hull as indices, and HullSet inserts into that shared list just before its edge's end point, so
 * the list stays in order round the hull. Both QuickHull overloads map the indices back to their
 * own points.
 */
#include "game/vector/helpers/ConvexHullUtility.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace PinseloPro::Vectrine {
namespace {

using engine::Vector2;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Works on indices into the caller's points, so the 3D overload keeps its own points.
class HullBuilder {
  public:
    explicit HullBuilder(const std::vector<Vector2>& points) : points_(points) {}

    std::vector<std::size_t> Build() {
        std::size_t a = 0, b = 0;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            if (points_[i].x < points_[a].x)
                a = i;
            if (points_[i].x > points_[b].x)
                b = i;
        }
        hull_ = {a, b};
        std::vector<std::size_t> left, right;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (i == a || i == b)
                continue;
            (ConvexHullUtility::PointLocation(points_[a], points_[b], points_[i]) == 1 ? left : right).push_back(i);
        }
        HullSet(a, b, left);
        // This half is inserted in front of a, which stands first, so the order wraps from b at
        // the end to the start. For (0,0), (4,0), (2,3), (2,-3) the list is 0, 2, 1 after the
        // first call and 3, 0, 2, 1 after this one.
        HullSet(b, a, right);
        return hull_;
    }

  private:
    // Adds the hull points of `set` (all outside the edge A -> B) between A and B.
    void HullSet(std::size_t a, std::size_t b, std::vector<std::size_t>& set) {
        const auto insertAt = static_cast<std::ptrdiff_t>(std::find(hull_.begin(), hull_.end(), b) - hull_.begin());
        if (set.empty())
            return;
        if (set.size() == 1) {
            hull_.insert(hull_.begin() + insertAt, set.front());
            set.clear();
            return;
        }
        std::size_t farthest = 0;
        float best = -1;
        for (std::size_t k = 0; k < set.size(); ++k) {
            const float d = ConvexHullUtility::Distance(points_[a], points_[b], points_[set[k]]);
            if (d > best) {
                best = d;
                farthest = k;
            }
        }
        const std::size_t p = set[farthest];
        set.erase(set.begin() + static_cast<std::ptrdiff_t>(farthest));
        hull_.insert(hull_.begin() + insertAt, p);
        std::vector<std::size_t> leftOfAP, leftOfPB;
        // Points left of neither new edge lie within the triangle a, p, b and are dropped here.
        for (std::size_t i : set) {
            if (ConvexHullUtility::PointLocation(points_[a], points_[p], points_[i]) == 1)
                leftOfAP.push_back(i);
            if (ConvexHullUtility::PointLocation(points_[p], points_[b], points_[i]) == 1)
                leftOfPB.push_back(i);
        }
        HullSet(a, p, leftOfAP);
        HullSet(p, b, leftOfPB);
    }

    const std::vector<Vector2>& points_;
    std::vector<std::size_t> hull_;
};

}  // namespace

int ConvexHullUtility::PointLocation(Vector2 A, Vector2 B, Vector2 P) {
    return Cross(B - A, P - A) > 0 ? 1 : -1;
}

float ConvexHullUtility::Distance(Vector2 A, Vector2 B, Vector2 C) {
    // For A (0,0), B (4,0) and C (2,3) this is 12, base 4 times height 3. Dividing by the base is
    // not needed, since HullSet compares points against one edge at a time.
    return std::fabs(Cross(B - A, A - C));
}

std::vector<Vector2> ConvexHullUtility::QuickHull(const std::vector<Vector2>& points) {
    if (points.size() < 3)
        return points;
    std::vector<Vector2> hull;
    // Build returns a copy of its list, so the loop's range outlives the temporary builder.
    for (std::size_t i : HullBuilder(points).Build())
        hull.push_back(points[i]);
    return hull;
}

std::vector<engine::Vector3> ConvexHullUtility::QuickHull(const std::vector<engine::Vector3>& points) {
    if (points.size() < 3)
        return points;
    std::vector<Vector2> flat;
    flat.reserve(points.size());
    for (const engine::Vector3& p : points)
        flat.push_back({p.x, p.y});
    std::vector<engine::Vector3> hull;
    for (std::size_t i : HullBuilder(flat).Build())
        hull.push_back(points[i]);
    return hull;
}

}  // namespace PinseloPro::Vectrine
