/*
 * Splits a simple polygon into convex counter-clockwise pieces. The outline is first cleaned of
 * needless corners and given a counter-clockwise order, which the convexity and triangle tests
 * rely on. An outline that is convex and small enough is returned whole; others are cut into
 * triangles.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positive when o, a, b turn left, negative when they turn right, zero on a line: (0, 0), (1, 0),
// (0, 1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise corners. Doubles limit the rounding loss when large
// products nearly cancel.
float SignedArea(const std::vector<Vector2>& p) {
    double area = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % n];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(area / 2);
}

// Drops repeated corners and corners on a straight line between their neighbours.
std::vector<Vector2> Clean(const std::vector<Vector2>& polygon, float tolerance) {
    std::vector<Vector2> out;
    for (Vector2 p : polygon)
        if (out.empty() || Vector2::Distance(out.back(), p) > tolerance)
            out.push_back(p);
    // The outline is closed, so the last corner may also repeat the first.
    while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= tolerance)
        out.pop_back();
    bool removed = true;
    while (removed && out.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < out.size(); ++i) {
            Vector2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
            float span = Vector2::Distance(a, c);
            // The cross product is the distance of b from line a-c times the span, so this
            // compares that distance with the tolerance. The inner max keeps the limit above zero
            // when a and c coincide.
            if (std::fabs(Cross(a, b, c)) <= tolerance * std::max(span, tolerance)) {
                out.erase(out.begin() + static_cast<long>(i));
                removed = true;
                // Removing a corner changes its neighbours' angles, so the scan starts over.
                break;
            }
        }
    }
    return out;
}

bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0)
            return false;
    return true;
}

bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::vector<Vector2>> SplitIntoConvexPieces(const std::vector<Vector2>& polygon, int maxCorners) {
    float extent = 0;
    for (Vector2 p : polygon)
        extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    // Scales with the largest coordinate, as float precision does, but never drops below 1e-6.
    float tolerance = std::max(extent, 1.0f) * 1e-6f;
    std::vector<Vector2> p = Clean(polygon, tolerance);
    if (p.size() < 3)
        return {};
    float area = SignedArea(p);
    if (std::fabs(area) <= tolerance * tolerance)
        return {};
    if (area < 0)
        std::reverse(p.begin(), p.end());
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxCorners)
        return {p};

    // Ear clipping: repeatedly cut off a convex corner whose triangle holds no other corner.
    std::vector<std::vector<Vector2>> pieces;
    std::vector<Vector2> rest = p;
    int guard = static_cast<int>(rest.size()) * static_cast<int>(rest.size());
    // Each pass removes one corner or leaves the loop. A convex outline with too many corners
    // comes here too: 10 corners with a limit of 8 become 8 triangles.
    while (rest.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0, n = rest.size(); i < n && !cut; ++i) {
            Vector2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            if (Cross(a, b, c) <= 0)
                continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n)
                    continue;
                // Corners on the edge count as inside. In the L shape (0, 0), (2, 0), (2, 1), (1,
                // 1), (1, 2), (0, 2), corner (0, 0) is refused because (1, 1) lies on its
                // triangle's edge, and (2, 0) is cut first.
                if (InsideTriangle(a, b, c, rest[j]))
                    empty = false;
            }
            if (!empty)
                continue;
            pieces.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut)
            break;  // self-crossing outline: keep what was cut
    }
    // After an early break more than three corners remain, and they are dropped; a flat or
    // clockwise last triangle is dropped as well.
    if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0)
        pieces.push_back(rest);
    return pieces;
}

}  // namespace engine
