// QuickHull: known hulls, the short-list rule, the 3D overload, and for scattered points that every point lies
// inside a convex hull made of input points.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/vector/helpers/ConvexHullUtility.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using PinseloPro::Vectrine::ConvexHullUtility;

TEST(ConvexHullUtility, ASquareWithItsCentreGivesTheFourCorners) {
    const std::vector<Vector2> points{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
    // From the leftmost point over the top to the rightmost, then back along the bottom.
    EXPECT_EQ(ConvexHullUtility::QuickHull(points), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
}

TEST(ConvexHullUtility, FewerThanThreePointsComeBackAsTheyAre) {
    const std::vector<Vector2> two{{3, 1}, {-2, 5}};
    EXPECT_EQ(ConvexHullUtility::QuickHull(two), two);
    EXPECT_EQ(ConvexHullUtility::QuickHull(std::vector<Vector2>{{7, 7}}), (std::vector<Vector2>{{7, 7}}));
    EXPECT_TRUE(ConvexHullUtility::QuickHull(std::vector<Vector2>{}).empty());
}

TEST(ConvexHullUtility, TheFirstOfEqualExtremesIsTaken) {
    // Two points share the least x; the first in the list starts the upper chain. The lower chain's points go in
    // before it (at its index), which keeps the hull's order around the ring.
    const std::vector<Vector2> points{{0, 2}, {0, -2}, {4, 0}, {1, 0}};
    EXPECT_EQ(ConvexHullUtility::QuickHull(points), (std::vector<Vector2>{{0, -2}, {0, 2}, {4, 0}}));
}

TEST(ConvexHullUtility, ThreeDimensionalPointsAreHulledByXAndYAndKeepTheirZ) {
    const std::vector<Vector3> points{{0, 0, 5}, {2, 0, 6}, {1, 3, 7}, {1, 1, 8}};
    EXPECT_EQ(ConvexHullUtility::QuickHull(points), (std::vector<Vector3>{{0, 0, 5}, {1, 3, 7}, {2, 0, 6}}));
}

TEST(ConvexHullUtility, LocationAndDistance) {
    EXPECT_EQ(ConvexHullUtility::PointLocation({0, 0}, {1, 0}, {0.5f, 1}), 1);
    EXPECT_EQ(ConvexHullUtility::PointLocation({0, 0}, {1, 0}, {0.5f, -1}), -1);
    EXPECT_EQ(ConvexHullUtility::PointLocation({0, 0}, {1, 0}, {3, 0}), -1) << "on the line counts as right";
    EXPECT_FLOAT_EQ(ConvexHullUtility::Distance({0, 0}, {4, 0}, {1, 3}), 12) << "twice the triangle's area";
    EXPECT_FLOAT_EQ(ConvexHullUtility::Distance({0, 0}, {4, 0}, {1, -3}), 12);
}

TEST(ConvexHullUtility, ScatteredPointsLieInsideTheirHull) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-100, 100);
    for (int round = 0; round < 20; ++round) {
        std::vector<Vector2> points(40);
        for (Vector2& p : points)
            p = {coordinate(random), coordinate(random)};
        const std::vector<Vector2> hull = ConvexHullUtility::QuickHull(points);
        ASSERT_GE(hull.size(), 3u);
        for (const Vector2& h : hull)
            EXPECT_NE(std::find(points.begin(), points.end(), h), points.end()) << "hull points are input points";
        // The hull runs clockwise: every point is on the right of (or on) every edge.
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vector2 a = hull[i], b = hull[(i + 1) % hull.size()];
            for (const Vector2& p : points) {
                const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                EXPECT_LE(cross, 1e-2f) << "round " << round << ", edge " << i;
            }
        }
    }
}

}  // namespace
