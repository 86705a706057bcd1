/*
 * Runs SplitIntoConvexPieces over a table of outlines and checks the number of pieces, that their
 * areas add up to the outline's, and that each piece has at most eight corners. The sign of Area
 * shows which way a piece turns, and TotalArea sums the pieces.
 */
#include "engine/physics/ConvexPieces.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Shoelace formula, positive for counter-clockwise corners; the modulo joins the last corner to
// the first. The unit square sums to 0 + 1 + 1 + 0 = 2 and gives 1.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a / 2;
}

float TotalArea(const std::vector<std::vector<Vector2>>& pieces) {
    float sum = 0;
    for (const auto& piece : pieces)
        sum += Area(piece);
    return sum;
}

}  // namespace

TEST(ConvexPieces, SplitsOutlinesIntoCounterClockwiseConvexPieces) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        size_t pieces;  // 0: refused
        float area;
    };
    // Convex outlines of up to eight corners stay whole. The L and the ten-corner outline split
    // into corners minus two: 6 - 2 = 4 and 10 - 2 = 8.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"repeated and straight corners", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 4, 5},
        {"octagon", {{2, 0}, {4, 0}, {6, 2}, {6, 4}, {4, 6}, {2, 6}, {0, 4}, {0, 2}}, 1, 28},
        {"convex with ten corners",
         {{10, 0},
          {8.09f, 5.88f},
          {3.09f, 9.51f},
          {-3.09f, 9.51f},
          {-8.09f, 5.88f},
          {-10, 0},
          {-8.09f, -5.88f},
          {-3.09f, -9.51f},
          {3.09f, -9.51f},
          {8.09f, -5.88f}},
         8,
         293.9f},
        {"two points", {{0, 0}, {1, 1}}, 0, 0},
        {"flat", {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        auto pieces = SplitIntoConvexPieces(c.outline);
        EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        // The fixed 1e-4 leaves some tolerance where the expected area is 0.
        EXPECT_NEAR(TotalArea(pieces), c.area, c.area * 1e-3f + 1e-4f) << c.name;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u) << c.name;
            EXPECT_GT(Area(piece), 0) << c.name << ": counter-clockwise";
        }
    }
}
