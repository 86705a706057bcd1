// Fills, outlines and clip areas of drawn shapes, measured on the triangles they add.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/vector/DrawnMesh.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;

const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

TEST(FillAndStroke, FilledSquareIsTwoTrianglesBelowTheAxis) {
    const DrawnMesh m = Draw("<rect width='10' height='10' fill='black'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.vertices.size(), 6u);
    ASSERT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));  // no vertex shared
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        EXPECT_LE(m.vertices[i].y, 0.0f);
        EXPECT_EQ(m.vertices[i].z, 0.0f);
        ExpectColor(m.colours[i], kBlack);
    }
    EXPECT_NEAR(m.Area(), 100.0, 1e-6);
}

TEST(FillAndStroke, ClosedOutlineIsARingHalfInsideHalfOutside) {
    const DrawnMesh m = Draw("<rect width='10' height='10' fill='none' stroke='#000' stroke-width='2'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(), 12.0 * 12.0 - 8.0 * 8.0, 1e-3);
    EXPECT_EQ(m.Bounds(), (std::vector<float>{-1, -1, 11, 11}));
    EXPECT_TRUE(m.Covers(-0.9f, 5));
    EXPECT_TRUE(m.Covers(10.9f, 5));
    EXPECT_TRUE(m.Covers(-0.9f, -0.9f));  // miter joins keep the corners square
    EXPECT_FALSE(m.Covers(1.1f, 5));
    EXPECT_FALSE(m.Covers(5, 5));
}

TEST(FillAndStroke, FillComesBeforeItsOutline) {
    const DrawnMesh m = Draw("<rect width='10' height='10' fill='red' stroke='#000' stroke-width='2'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(Coloured(kRed)), 100.0, 1e-3);
    EXPECT_NEAR(m.Area(Coloured(kBlack)), 80.0, 1e-3);
    ExpectColor(m.colours.front(), kRed);
    ExpectColor(m.colours.back(), kBlack);
}

TEST(FillAndStroke, FillRules) {
    struct Case {
        const char* rule;
        const char* inner;  // the inner square, in the same or the other direction
        double area;
        bool middleFilled;
    } cases[] = {
        {"evenodd", "M10 10 H20 V20 H10 Z", 800, false},
        {"evenodd", "M10 10 V20 H20 V10 Z", 800, false},
        {"nonzero", "M10 10 H20 V20 H10 Z", 900, true},
        {"nonzero", "M10 10 V20 H20 V10 Z", 800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.inner);
        const DrawnMesh m =
            Draw(std::string("<path fill-rule='") + c.rule + "' d='M0 0 H30 V30 H0 Z " + c.inner + "'/>");
        ASSERT_TRUE(m.ok);
        EXPECT_NEAR(m.Area(), c.area, 1e-3);
        EXPECT_EQ(m.Covers(15, 15), c.middleFilled);
        EXPECT_TRUE(m.Covers(5, 5));
    }
}

TEST(FillAndStroke, OpenPathIsFilledAsClosedAndOutlinedWithButtEnds) {
    const DrawnMesh m = Draw("<path d='M0 0 L10 0 L10 10' fill='red' stroke='#000' stroke-width='2'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(Coloured(kRed)), 50.0, 1e-3);
    // Two 10 x 2 bands meeting in a mitred corner; the ends stop flush at the end points and nothing joins them.
    EXPECT_NEAR(m.Area(Coloured(kBlack)), 40.0, 1e-3);
    EXPECT_EQ(m.Bounds(Coloured(kBlack)), (std::vector<float>{0, -1, 11, 10}));
    EXPECT_FALSE(m.Covers(2, 2, Coloured(kBlack)));  // no closing side
}

TEST(FillAndStroke, LinesAndDegenerateContours) {
    struct Case {
        const char* body;
        size_t vertices;
        double area;
        std::vector<float> bounds;
    } cases[] = {
        // A line of width 4 is a 4-unit band ending flush at its end points; it has no fill.
        {"<line x1='0' y1='0' x2='10' y2='0' stroke='#000' stroke-width='4'/>", 6, 40, {0, -2, 10, 2}},
        // A closed contour of two points is outlined as an open line and has no fill.
        {"<polygon points='0,0 10,0' stroke='#000'/>", 6, 10, {0, -0.5f, 10, 0.5f}},
        // Z adds the way back: three points enclosing nothing give neither fill nor outline.
        {"<path d='M0 0 L10 0 Z' stroke='#000'/>", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const DrawnMesh m = Draw(c.body);
        ASSERT_TRUE(m.ok);
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_NEAR(m.Area(), c.area, 1e-3);
        if (!c.bounds.empty()) {
            EXPECT_EQ(m.Bounds(), c.bounds);
        }
    }
}

TEST(FillAndStroke, ClipByACircleLeavesTheDisc) {
    const DrawnMesh m = Draw(
        "<clipPath id='c'><circle cx='10' cy='10' r='5'/></clipPath>"
        "<rect width='20' height='20' clip-path='url(#c)'/>");
    ASSERT_TRUE(m.ok);
    // The circle is flattened into a 16-gon at the default flatness.
    EXPECT_GT(m.Area(), 76.0);
    EXPECT_LT(m.Area(), M_PI * 25);
    for (const engine::Vector3& v : m.vertices)
        EXPECT_LE(std::hypot(v.x - 10, -v.y - 10), 5.001);
    EXPECT_TRUE(m.Covers(10, 10));
    EXPECT_FALSE(m.Covers(1, 1));
}

TEST(FillAndStroke, GroupClipIsDrawnInTheGroupsCoordinates) {
    const DrawnMesh m = Draw(
        "<clipPath id='c'><rect x='0' y='0' width='5' height='5'/></clipPath>"
        "<g clip-path='url(#c)' transform='translate(100 0)'><rect width='20' height='20'/>"
        "<rect x='2' y='2' width='20' height='20' fill='red'/></g>");
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.Bounds(Coloured(kBlack)), (std::vector<float>{100, 0, 105, 5}));
    EXPECT_EQ(m.Bounds(Coloured(kRed)), (std::vector<float>{102, 2, 105, 5}));
}

TEST(FillAndStroke, NestedClipAreasIntersect) {
    const DrawnMesh m = Draw(
        "<clipPath id='left'><rect width='10' height='20'/></clipPath>"
        "<clipPath id='top'><rect width='20' height='10'/></clipPath>"
        "<g clip-path='url(#left)'><rect width='20' height='20' clip-path='url(#top)'/></g>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(), 100.0, 1e-3);
    EXPECT_EQ(m.Bounds(), (std::vector<float>{0, 0, 10, 10}));
}

TEST(FillAndStroke, EmptyClipAreasAndEmptyTrees) {
    // An empty clip path hides everything it clips.
    EXPECT_TRUE(Draw("<clipPath id='c'/><rect width='20' height='20' clip-path='url(#c)'/>").vertices.empty());
    // A clipped shape whose fill encloses nothing still draws its outline.
    const DrawnMesh m = Draw(
        "<clipPath id='c'><rect width='100' height='100'/></clipPath>"
        "<path d='M0 0 L10 0' stroke='#000' clip-path='url(#c)'/>");
    EXPECT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(), 5.0, 1e-3);  // the half inside the clip area
}

TEST(FillAndStroke, UsesDrawTheirOwnFillAndOutline) {
    const DrawnMesh m = Draw(
        "<defs><path id='p' d='M0 0 H10 V10 H0 Z'/></defs>"
        "<use xlink:href='#p' fill='red'/>"
        "<use xlink:href='#p' x='50' fill='none' stroke='#000'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(Coloured(kRed)), 100.0, 1e-3);
    EXPECT_EQ(m.Bounds(Coloured(kRed)), (std::vector<float>{0, 0, 10, 10}));
    EXPECT_NEAR(m.Area(Coloured(kBlack)), 11.0 * 11.0 - 9.0 * 9.0, 1e-3);
    EXPECT_EQ(m.Bounds(Coloured(kBlack)), (std::vector<float>{49.5f, -0.5f, 60.5f, 10.5f}));
}

TEST(FillAndStroke, OutlinesAreWidenedBeforeTheTransform) {
    const DrawnMesh m = Draw("<rect width='10' height='10' fill='none' stroke='#000' transform='scale(2 1)'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.Bounds(), (std::vector<float>{-1, -0.5f, 21, 10.5f}));
}

TEST(FillAndStroke, OpacitiesMakeTheAlpha) {
    const DrawnMesh m = Draw(
        "<g opacity='0.5'><rect width='10' height='10' fill='#ff000080' fill-opacity='0.5' stroke='#000' "
        "stroke-opacity='0.8'/></g>");
    ASSERT_TRUE(m.ok);
    ExpectColor(m.colours.front(), {1, 0, 0, 128 / 255.0f * 0.25f});  // the colour's own alpha counts too
    ExpectColor(m.colours.back(), {0, 0, 0, 0.4f});
}

TEST(FillAndStroke, JoinsAndCapsFollowTheStrokeAttributes) {
    // A 10-unit line of width 4: butt ends 40, square ends 4 x 14 = 56, round ends 40 + a 2-radius disc.
    const auto area = [](const char* cap) {
        return Draw(std::string("<line x2='10' stroke='#000' stroke-width='4' stroke-linecap='") + cap + "'/>").Area();
    };
    EXPECT_NEAR(area("butt"), 40, 0.05);
    EXPECT_NEAR(area("square"), 56, 0.05);
    EXPECT_NEAR(area("round"), 40 + 3.14159 * 4, 0.3);
    // A square's outer corners: miters keep them, round joins cut them by (4 - pi) r^2 each.
    const auto ring = [](const char* join) {
        return Draw(std::string("<rect width='10' height='10' fill='none' stroke='#000' stroke-width='4' "
                                "stroke-linejoin='") +
                    join + "'/>")
            .Area();
    };
    EXPECT_NEAR(ring("miter"), 14 * 14 - 6 * 6, 0.05);
    EXPECT_NEAR(ring("round"), 14 * 14 - 6 * 6 - (4 - 3.14159) * 4, 0.3);
    EXPECT_LT(ring("bevel"), ring("miter"));
}

TEST(FillAndStroke, HiddenAndTransparentPartsAddNothing) {
    const DrawnMesh m = Draw(
        "<rect width='10' height='10' display='none'/><g visibility='hidden'><rect width='10' height='10'/>"
        "<rect y='20' width='10' height='10' visibility='visible' fill='red'/></g>"
        "<rect y='40' width='10' height='10' fill='transparent'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(), 100, 1e-3);
    EXPECT_NEAR(m.Area(Coloured(kRed)), 100, 1e-3);
}

TEST(FillAndStroke, RoundedRectangleCorners) {
    const DrawnMesh m = Draw("<rect width='20' height='10' rx='5'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(), 200 - (4 - 3.14159) * 25,
                2.5);  // flattened arcs; both corners' radii held to half the height
    EXPECT_FALSE(m.Covers(0.3f, 0.3f));
    EXPECT_TRUE(m.Covers(10, 0.3f));
}

TEST(FillAndStroke, ShapeOutsideTheClipperRangeIsLeftOut) {
    const DrawnMesh m = Draw("<rect width='1e30' height='10'/><rect x='0' y='20' width='10' height='10' fill='red'/>");
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.Area(Coloured(kRed)), 100.0, 1e-3);
    EXPECT_NEAR(m.Area(Coloured(kBlack)), 0.0, 1e-3);
}

}  // namespace
}  // namespace PinseloPro::Vectrine
