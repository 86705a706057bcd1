// The barycentric triangle test: the corner p0 and the edges from it are inside, the edge p1-p2 is not.
#include <gtest/gtest.h>

#include "game/vector/shapes/GeneralUtilities.h"

namespace {

using engine::Vector2;
using PinseloPro::Vectrine::GeneralUtilities;

// With these corners the weights of p1 and p2 are simply x and y: a point is inside when both are
// at least 0 and their sum is below 1. So (0.25, 0.25) with sum 0.5 is in, and (0.5, 0.5) with sum
// exactly 1 is out.
TEST(PointInsideTriangle, CornersEdgesAndOutside) {
    const Vector2 p0{0, 0}, p1{1, 0}, p2{0, 1};
    struct Case {
        Vector2 p;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {p0, true, "p0 itself"},
        {{0.5f, 0.5f}, false, "the middle of the edge p1-p2"},
        {p1, false, "p1"},
        {p2, false, "p2"},
        {{0.5f, 0}, true, "on the edge p0-p1"},
        {{0, 0.5f}, true, "on the edge p0-p2"},
        {{0.25f, 0.25f}, true, "inside"},
        {{0.6f, 0.6f}, false, "beyond p1-p2"},
        {{-0.1f, 0.2f}, false, "left of p0-p2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralUtilities::PointInsideTriangle(c.p, p0, p1, p2), c.inside) << c.what;
}

// Swapping the last two corners flips the sign of the triangle's area. The point (1, 1) weighs 1/3
// for each corner, far from any edge, so only the winding could change the answer.
TEST(PointInsideTriangle, TheWindingDoesNotMatter) {
    EXPECT_TRUE(GeneralUtilities::PointInsideTriangle({1, 1}, {0, 0}, {3, 0}, {0, 3}));
    EXPECT_TRUE(GeneralUtilities::PointInsideTriangle({1, 1}, {0, 0}, {0, 3}, {3, 0}));
}

}  // namespace
