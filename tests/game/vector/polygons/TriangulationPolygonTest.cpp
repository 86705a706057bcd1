// The triangulation polygon: clean-up of repeated and collinear points, holes, and what it refuses.
#include "game/vector/polygons/TriangulationPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PinseloPro::Vectrine {
namespace {

using Point = TriangulationPolygon::Point;

// Sums signed areas, half the cross product each, and fails on a clockwise or flat triangle. The
// sum equals the covered area only if triangles do not overlap.
double Area(const std::vector<TriangulationPolygon::Triangle>& triangles) {
    double total = 0;
    for (const auto& t : triangles) {
        const Point &a = t.points[0], &b = t.points[1], &c = t.points[2];
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(cross, 0) << "triangles are counter-clockwise";
        total += cross / 2;
    }
    return total;
}

TEST(TriangulationPolygon, DropsRepeatedAndCollinearPoints) {
    TriangulationPolygon square({{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {5, 10}, {0, 10}, {0, 0}});
    square.RemoveRepeatedPoints();
    // Nine points lose three: the doubled (0, 0), the doubled (10, 10), and the last point, which
    // repeats the first across the closing edge. The midpoints (5, 0) and (5, 10) stay until
    // Simplify.
    EXPECT_EQ(square.points().size(), 6u);
    square.Simplify();
    EXPECT_EQ(square.points(), (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    auto triangles = square.Triangulate();
    ASSERT_TRUE(triangles.ok()) << triangles.error();
    EXPECT_EQ(triangles->size(), 2u);
    EXPECT_NEAR(Area(*triangles), 100, 1e-9);
}

TEST(TriangulationPolygon, DropsSpikesThatTurnBack) {
    TriangulationPolygon polygon({{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 10}, {0, 10}});
    // Dropping the tip (10, 20) leaves (10, 10) twice in a row, so Simplify has to remove that
    // repeat as well.
    polygon.Simplify();
    EXPECT_EQ(polygon.points(), (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST(TriangulationPolygon, LeavesHolesOut) {
    TriangulationPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    square.AddHole(TriangulationPolygon({{2, 2}, {2, 8}, {8, 8}, {8, 2}}));
    auto triangles = square.Triangulate();
    ASSERT_TRUE(triangles.ok()) << triangles.error();
    EXPECT_NEAR(Area(*triangles), 100 - 36, 1e-9);
    for (const auto& t : *triangles) {
        const double cx = (t.points[0].x + t.points[1].x + t.points[2].x) / 3;
        const double cy = (t.points[0].y + t.points[1].y + t.points[2].y) / 3;
        // The area alone would not show which part was left out, so each triangle's centroid must
        // also lie outside the hole.
        EXPECT_FALSE(cx > 2 && cx < 8 && cy > 2 && cy < 8);
    }
}

TEST(TriangulationPolygon, HoleTouchingTheOutlineAtAPoint) {
    TriangulationPolygon square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The hole shares the corner (0, 0) with the outline. Its area is |4 * 4 - 6 * 6| / 2 = 10.
    square.AddHole(TriangulationPolygon({{0, 0}, {4, 6}, {6, 4}}));
    auto triangles = square.Triangulate();
    ASSERT_TRUE(triangles.ok()) << triangles.error();
    EXPECT_NEAR(Area(*triangles), 100 - 10, 1e-9);
}

TEST(TriangulationPolygon, RefusesFewerThanThreePoints) {
    TriangulationPolygon line({{0, 0}, {5, 0}, {10, 0}});
    // The middle point is collinear, so too few points remain to enclose anything.
    line.Simplify();
    EXPECT_FALSE(line.Triangulate().ok());
    TriangulationPolygon withThinHole({{0, 0}, {10, 0}, {10, 10}});
    // A hole needs three points too: this one makes the whole polygon fail, although its outline
    // is a valid triangle.
    withThinHole.AddHole(TriangulationPolygon({{1, 1}, {2, 1}}));
    EXPECT_FALSE(withThinHole.Triangulate().ok());
}

}  // namespace
}  // namespace PinseloPro::Vectrine
