// Path data: tokens, relative commands, curve flattening and the readings pictures are drawn against.
#include "game/vector/shapes/PathElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/vector/import/ImportError.h"
#include "game/vector/import/ImportSettings.h"
#include "tests/game/vector/VectorTestSupport.h"

namespace PinseloPro::Vectrine {
namespace {

using namespace testing;
using Contours = std::vector<GraphicalElement::ContourPath>;
using Points = std::vector<engine::Vector2>;

// One row of the table. With ok false only the parser's refusal is tested. With a check set, that
// check runs in place of the comparison and contours is not looked at.
struct PathCase {
    const char* d;
    bool ok;
    // Either the exact contours ...
    std::vector<std::pair<bool, Points>> contours;
    // ... or a check of its own.
    std::function<void(PathElement&, const Contours&)> check = nullptr;
};

// The bool of each pair is the closed flag. A failed ASSERT leaves only this helper, so the
// calling test goes on with its next case.
void ExpectContours(const Contours& actual, const std::vector<std::pair<bool, Points>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].closed, expected[i].first) << "contour " << i;
        ASSERT_EQ(actual[i].path.size(), expected[i].second.size()) << "contour " << i;
        for (size_t j = 0; j < actual[i].path.size(); ++j)
            ExpectPoint(actual[i].path[j], expected[i].second[j]);
    }
}

// Every point of the contour lies `radius` from `centre`.
void ExpectOnCircle(const Points& points, engine::Vector2 centre, float radius) {
    for (const engine::Vector2& p : points)
        EXPECT_NEAR((p - centre).magnitude(), radius, 1e-3f);
}

// Flattened arcs are computed with sines and cosines in float, so a point counts as found within
// 0.001.
bool Contains(const Points& points, engine::Vector2 wanted) {
    for (const engine::Vector2& p : points) {
        if ((p - wanted).magnitude() < 1e-3f)
            return true;
    }
    return false;
}

const PathCase kCases[] = {
    {"M10 10 L20 10 20 20 Z", true, {{true, {{10, 10}, {20, 10}, {20, 20}, {10, 10}}}}},
    {"m10 10 l10 0 0 10 z m5 5 l1 0",
     true,
     {{true, {{10, 10}, {20, 10}, {20, 20}, {10, 10}}}, {false, {{15, 15}, {16, 15}}}}},
    {"M0 0L10-5", true, {{false, {{0, 0}, {10, -5}}}}},
    {"M0 0L1e-5 0", true, {{false, {{0, 0}, {0.00001f, 0}}}}},
    {"M0 0L.5.5", true, {{false, {{0, 0}, {0.5f, 0.5f}}}}},
    {"M0,0,1.5.5.5-1", true, {{false, {{0, 0}, {1.5f, 0.5f}, {0.5f, -1}}}}},
    {"M0 0 L1E-5 0", true, {{false, {{0, 0}, {1e-5f, 0}}}}},
    {"M0 0 L+1 +2", true, {{false, {{0, 0}, {1, 2}}}}},
    {"M0 0 a5 5 0 1110 0",
     true,
     {},
     [](PathElement& path, const Contours&) {
         const PathComponent& arc = path.subPaths.at(0).path.at(1);  // compact flags: large 1, sweep 1, end (10, 0)
         EXPECT_TRUE(arc.arcLarge);
         EXPECT_TRUE(arc.arcSweep);
         EXPECT_EQ(arc.pos, engine::Vector3(10, 0, 0));
     }},
    {"M0 0 T10 0 20 0",
     true,
     {{false, {{0, 0}, {2.5f, 0}, {10, 0}, {17.5f, 0}, {20, 0}}}},
     [](PathElement& path, const Contours&) {
         // Entry 0 is the move, so the two T commands are entries 1 and 2. The first has no curve
         // before it and takes the pen (0, 0) as control point, the second 2 * (10, 0) - (0, 0) =
         // (20, 0).
         const auto& c = path.subPaths.at(0).path;
         ASSERT_EQ(c.size(), 3u);
         EXPECT_EQ(c[1].segmentType, SegmentType::quadratic);
         EXPECT_EQ(c[2].startCurvePos, engine::Vector3(20, 0, 0));  // mirror of (0, 0) about (10, 0)
     }},
    {"M0 0 C0 0 10 0 10 0", true, {{false, {{0, 0}, {5, 0}, {10, 0}}}}},
    {"M0 0 Q5 0 10 0", true, {{false, {{0, 0}, {5, 0}, {10, 0}}}}},
    {"M0 0 A0 10 0 0 1 20 0", true, {{false, {{0, 0}, {20, 0}}}}},  // zero radius: a line

    {"M5 5 A10 10 0 0 1 5 5", true, {{false, {{5, 5}, {5, 5}}}}},  // ends where it starts
    {"M0 0 A10 10 0 0 1 20 0",
     true,
     {},
     [](PathElement&, const Contours& c) {
         // The ends are 20 apart and the radius is 10, so the arc is exactly a half circle around
         // (10, 0). Sweep 1 takes it through (10, -10), and sweep 0 in the next case through (10,
         // 10).
         ASSERT_EQ(c.size(), 1u);
         ExpectPoint(c[0].path.front(), {0, 0});
         ExpectPoint(c[0].path.back(), {20, 0});
         EXPECT_TRUE(Contains(c[0].path, {10, -10}));
         ExpectOnCircle(c[0].path, {10, 0}, 10);
     }},
    {"M0 0 A10 10 0 0 0 20 0",
     true,
     {},
     [](PathElement&, const Contours& c) {
         EXPECT_TRUE(Contains(c.at(0).path, {10, 10}));
         ExpectOnCircle(c[0].path, {10, 0}, 10);
     }},
    {"M0 0 a-2 -2 0 0 1 20 0",
     true,
     {},  // radii too small grow to fit; their sign is dropped
     [](PathElement&, const Contours& c) {
         // A radius of 2 cannot span ends that are 20 apart, so it is scaled up to half the
         // distance, 10, and the centre falls midway.
         ExpectOnCircle(c.at(0).path, {10, 0}, 10);
     }},
    {"M0 0 L10 0 Z L10 10", true, {{true, {{0, 0}, {10, 0}, {0, 0}}}, {false, {{0, 0}, {10, 10}}}}},  // a new one
    {"L10 10 L20 20", true, {{false, {{10, 10}, {20, 20}}}}},

    {"M1 2 h3 v4 H0 V0", true, {{false, {{1, 2}, {4, 2}, {4, 6}, {0, 6}, {0, 0}}}}},
    {"M0 0 10 0 10 10", true, {{false, {{0, 0}, {10, 0}, {10, 10}}}}},
    {"m1 1 2 2", true, {{false, {{1, 1}, {3, 3}}}}},
    {"M10 10", true, {{false, {}}}},
    {"", true, {}},
    {"M0 0 C0 10 10 10 10 0 S20 -10 20 0",
     true,
     {},
     [](PathElement& path, const Contours&) {
         // S mirrors the second control point of the cubic before it about the pen: 2 * (10, 0) -
         // (10, 10) = (10, -10).
         EXPECT_EQ(path.subPaths.at(0).path.at(2).startCurvePos, engine::Vector3(10, -10, 0));
     }},
    {"M0 0 C0 10 10 10 10 0 Q15 5 20 0",
     true,
     {},  // Q leaves the cubic as it is
     [](PathElement& path, const Contours&) {
         EXPECT_EQ(path.subPaths.at(0).path.at(1).endCurvePos, engine::Vector3(10, 10, 0));
     }},
    {"M0 0 C0 10 10 10 10 0 T20 0",
     true,
     {},  // T after a cubic: the control point is the pen
     [](PathElement& path, const Contours&) {
         EXPECT_EQ(path.subPaths.at(0).path.at(2).startCurvePos, engine::Vector3(10, 0, 0));
     }},
    {"M0 0 Q5 5 10 0 S15 -5 20 0",
     true,
     {},  // S after a quadratic: the first control point is the pen
     [](PathElement& path, const Contours&) {
         EXPECT_EQ(path.subPaths.at(0).path.at(2).startCurvePos, engine::Vector3(10, 0, 0));
     }},
    {"Z", false, {}},
    {"M0 0 L1", false, {}},
    {"M0 0 C1 1 2 2 3", false, {}},
    {"M0 0 Lx 1", false, {}},
    {"M0 0 A1 1 0 2 1 2 2", false, {}},  // a flag is "0" or "1"
    {"  5 5 M1 1 L2 2", false, {}},      // path data begins with a move
};

TEST(PathData, ReadsAndFlattensPaths) {
    const ImportSettings settings;
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(std::string("d=\"") + c.d + "\"");
        PathElement path;
        if (!c.ok) {
            EXPECT_FALSE(path.ParseControlPoints(c.d));
            // A refused path leaves exactly one warning: parsing stops at the first fault.
            EXPECT_EQ(path.warnings.size(), 1u);
            continue;
        }
        ASSERT_TRUE(path.ParseControlPoints(c.d));
        const Contours contours = path.BuildShape(settings);
        if (c.check) {
            c.check(path, contours);
        } else {
            ExpectContours(contours, c.contours);
        }
    }
}

// Commands before the fault stay. "L6 x" is dropped whole, not half applied, so the second subpath
// holds just its move to (5, 5).
TEST(PathData, AFaultyPathIsDrawnUpToTheFault) {
    PathElement path;
    EXPECT_FALSE(path.ParseControlPoints("M0 0 L1 1 M5 5 L6 x"));
    ASSERT_EQ(path.subPaths.size(), 2u);
    EXPECT_EQ(path.subPaths[0].path.back().pos, engine::Vector3(1, 1, 0));
    EXPECT_EQ(path.subPaths[1].path.size(), 1u);
}

TEST(PathData, SubdivisionHonoursDepthAndFlatnessLimits) {
    // Three radians of a circle with radius 1000000: every section is still far from flat at the
    // depths used here, so the depth limit alone ends the first two runs.
    const auto arc = [](float t) { return engine::Vector2(1e6f * std::cos(t * 3), 1e6f * std::sin(t * 3)); };
    ImportSettings settings;
    Points points;
    PathElement::DynamicallySubdivide(settings, arc, 0, 0, 1, arc(0), arc(1), points);
    // The two ends are not put in the list, so 512 sections give 511 inner points.
    EXPECT_EQ(points.size(), 511u);  // depth 0 to 8 all split: 2^9 sections

    // Depths 0, 1 and 2 split, which makes 2^3 = 8 sections and 7 points between them.
    settings.maxSubdivisonDepth = 2;
    points.clear();
    PathElement::DynamicallySubdivide(settings, arc, 0, 0, 1, arc(0), arc(1), points);
    EXPECT_EQ(points.size(), 7u);

    settings.minSubdivisionDistanceDelta = 1e9f;  // flat enough at once: only the midpoint
    points.clear();
    PathElement::DynamicallySubdivide(settings, arc, 0, 0, 1, arc(0), arc(1), points);
    // The midpoint is added even when the curve is flat at once. That is why the straight "M0 0 Q5
    // 0 10 0" in the table flattens to three points and not two.
    ASSERT_EQ(points.size(), 1u);
    ExpectPoint(points[0], arc(0.5f));
}

TEST(PathData, PathAttributeIsReadWithTheDocument) {
    // The last L of q has one number where it needs two. The import still succeeds, and q keeps
    // its move and its first line, which are the two entries counted below.
    const Imported in = ImportText(Svg("<path id='p' d='M0 0 L1 1'/><path id='q' d='M0 0 L1 0 L1'/>"));
    ASSERT_TRUE(in.status.ok());
    auto* p = dynamic_cast<PathElement*>(in.Find("p"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->subPaths.size(), 1u);
    auto* q = dynamic_cast<PathElement*>(in.Find("q"));
    ASSERT_NE(q, nullptr);  // drawn up to the fault, which is reported
    EXPECT_EQ(q->subPaths.at(0).path.size(), 2u);
    EXPECT_NE(in.importer->errors.find("command L is missing numbers"), std::string::npos) << in.importer->errors;
}

}  // namespace
}  // namespace PinseloPro::Vectrine
