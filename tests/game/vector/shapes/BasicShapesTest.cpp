// The six basic shapes: their attributes, their contours and their failures.
#include <gtest/gtest.h>

#include <functional>

#include "game/vector/document/GraphicalElement.h"
#include "game/vector/shapes/EllipseElement.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;
using Points = std::vector<engine::Vector2>;

// One row of the table. With an error and neither points nor check, the test ends once the message
// is found; otherwise the contour is examined as well, so a row can expect both a message and the
// part that could be read.
struct ShapeCase {
    const char* markup;  // one shape with the id "s"
    const char* error;   // expected import error, or nullptr
    bool closed = false;
    Points points = {};  // the exact contour, unless a check is given
    std::function<void(const Points&)> check = nullptr;
};

// Puts each point into the ellipse equation, which must give 1. Both radii must be non-zero, so
// the circle with r='0' lists exact points instead. An empty list passes, which is why the callers
// also look for certain points.
void ExpectOnEllipse(const Points& points, engine::Vector2 c, float rx, float ry) {
    for (const engine::Vector2& p : points) {
        const float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-4f);
    }
}

bool Contains(const Points& points, engine::Vector2 wanted) {
    for (const engine::Vector2& p : points) {
        if ((p - wanted).magnitude() < 1e-4f)
            return true;
    }
    return false;
}

// Lengths with units come out at 96 to the inch: 1in is 96, 2mm is 2 * 96 / 25.4 = 96 / 12.7, and
// 3pt is 3 * 96 / 72 = 4, which puts the far edge at 296 + 4 = 300.
const ShapeCase kCases[] = {
    {"<rect id='s' x='10' y='20' width='30' height='40'/>", nullptr, true, {{10, 20}, {40, 20}, {40, 60}, {10, 60}}},
    {"<rect id='s' x='1in' y='50%' width='2mm' height='3pt'/>",
     nullptr,
     true,
     {{96, 296}, {96 + 96 / 12.7f, 296}, {96 + 96 / 12.7f, 300}, {96, 300}}},
    {"<rect id='s' x='abc'/>", "Failed to parse Rect attribute x with value abc"},
    {"<circle id='s' cx='0' cy='0' r='10'/>",
     nullptr,
     true,
     {},
     [](const Points& p) {
         EXPECT_TRUE(Contains(p, {0, 10}));
         EXPECT_TRUE(Contains(p, {0, -10}));
         EXPECT_TRUE(Contains(p, {10, 0}));
         ExpectPoint(p.back(), {0, 10});  // the outline ends with point(0)
         ExpectOnEllipse(p, {0, 0}, 10, 10);
     }},
    {"<circle id='s' cx='3' cy='4' r='0'/>", nullptr, true, {{3, 4}, {3, 4}, {3, 4}, {3, 4}}},
    {"<circle id='s' r='abc'/>", "Failed to parse Circle attribute r with value abc"},
    {"<ellipse id='s' cx='5' cy='5' rx='20' ry='2'/>",
     nullptr,
     true,
     {},
     [](const Points& p) {
         EXPECT_TRUE(Contains(p, {25, 5}));  // point(0.25)
         EXPECT_TRUE(Contains(p, {5, 3}));   // point(0.5)
         ExpectOnEllipse(p, {5, 5}, 20, 2);
     }},
    {"<ellipse id='s' ry='-'/>", "Failed to parse Ellipse attribute ry with value -"},
    {"<line id='s' x1='0' y1='0' x2='10' y2='0'/>", nullptr, false, {{0, 0}, {10, 0}}},
    {"<line id='s' y2='1.5.5'/>", "Failed to parse Line attribute y2 with value 1.5.5"},
    {"<polyline id='s' points='0,0 10,0 10,10'/>", nullptr, false, {{0, 0}, {10, 0}, {10, 10}}},
    {"<polygon id='s' points='0,0 10-5\n\t3 , 4'/>", nullptr, true, {{0, 0}, {10, -5}, {3, 4}}},
    {"<polygon id='s' points=''/>", nullptr, true, {}},
    {"<polygon id='s' points='0,0 10,0 10'/>", "an odd number of values", true, {{0, 0}, {10, 0}}},
    {"<polygon id='s' points='1e-5 0 1 1'/>", nullptr, true, {{1e-5f, 0}, {1, 1}}},
    {"<polyline id='s' points='0 0 x 1'/>", "\" x 1\" is not a number", false, {{0, 0}}},
};

TEST(BasicShapes, ReadAttributesAndBuildContours) {
    const ImportSettings settings;
    for (const ShapeCase& c : kCases) {
        SCOPED_TRACE(c.markup);
        const Imported in = ImportText(Svg(c.markup));
        // A bad attribute does not fail the import: the status stays ok and the message is
        // gathered in the importer's errors.
        ASSERT_TRUE(in.status.ok()) << in.status.error();
        if (c.error) {
            // The value is skipped and reported; what was read stays.
            EXPECT_NE(in.importer->errors.find(c.error), std::string::npos) << in.importer->errors;
            if (c.points.empty() && !c.check)
                continue;
        }
        auto* shape = dynamic_cast<GraphicalElement*>(in.Find("s"));
        // The cast gives null both for a missing id and for an element of another type, so this
        // one check covers both.
        ASSERT_NE(shape, nullptr);
        const auto contours = shape->BuildShape(settings);
        ASSERT_EQ(contours.size(), 1u);
        EXPECT_EQ(contours[0].closed, c.closed);
        // BuildShape also leaves its contour on the element, and one call must leave exactly one.
        EXPECT_EQ(shape->contourPaths.size(), 1u);
        if (c.check) {
            c.check(contours[0].path);
            continue;
        }
        // Equal sizes are required before the loop, which indexes both lists with the same i.
        ASSERT_EQ(contours[0].path.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i)
            ExpectPoint(contours[0].path[i], c.points[i]);
    }
}

TEST(BasicShapes, ShapeAttributesComeBeforeTransforms) {
    const Imported in = ImportText(Svg("<rect id='s' x='5' y='6' rx='1' width='1' height='1'/>"));
    ASSERT_TRUE(in.status.ok());
    auto* rect = dynamic_cast<GraphicalElement*>(in.Find("s"));
    // Had x and y also become a translation, the rectangle would be moved by (5, 6) twice.
    EXPECT_TRUE(rect->localTransformAttributes.transforms.empty());  // x and y are the corner
}

TEST(BasicShapes, EllipseOutlineHasAtLeastFourPointsAndAtMostTheDepthLimit) {
    ImportSettings settings;
    // point(t) starts at (0, ry) and passes (rx, 0) at 0.25. The list begins at 0.25 and closes
    // with point(0), as two halves would give it when each adds its midpoint and then its end.
    const Points tiny = EllipseElement::MakeEllipsoidContourPoints(settings, 0, 0, 0.01f, 0.01f, 0);
    ASSERT_EQ(tiny.size(), 4u);
    ExpectPoint(tiny[0], {0.01f, 0});   // point(0.25)
    ExpectPoint(tiny[1], {0, -0.01f});  // point(0.5)
    ExpectPoint(tiny[2], {-0.01f, 0});  // point(0.75)
    ExpectPoint(tiny[3], {0, 0.01f});   // point(0)
    const Points huge = EllipseElement::MakeEllipsoidContourPoints(settings, 0, 0, 1e6f, 1e6f, 0);
    // Each half splits down to the depth limit, which gives 511 inner points, and adds its end:
    // 512 for each half.
    EXPECT_EQ(huge.size(), 2u * 512u);
}

}  // namespace
}  // namespace PinseloPro::Vectrine
