// The import helpers for scene objects: polygon and triangulation points as scene vectors, and clearing children.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/vector/attributes/ImportUtilities.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vector3;
using PinseloPro::Vectrine::ImportUtilities;
using PinseloPro::Vectrine::TriangulationPolygon;

// With scaling, 8192 becomes 1 and -16384 becomes -2; without it the integers pass through
// unchanged. Z is 0 either way.
TEST(ImportUtilities, PolygonPointsAreDividedBy8192WhenScaling) {
    EXPECT_EQ(ImportUtilities::ConvertToVector3(8192, -16384, true), (Vector3{1, -2, 0}));
    EXPECT_EQ(ImportUtilities::ConvertToVector3(4096, 3, false), (Vector3{4096, 3, 0}));
    // 4096 / 8192 has to come out as 0.5, so this entry would expose an integer division, which
    // gives 0. The negative entry keeps its sign: -24576 / 8192 = -3.
    const ClipperLib::Path path{{8192, 0}, {0, 4096}, {-24576, 8192}};
    EXPECT_EQ(ImportUtilities::ConvertToVector3List(path, true),
              (std::vector<Vector3>{{1, 0, 0}, {0, 0.5f, 0}, {-3, 1, 0}}));
    EXPECT_TRUE(ImportUtilities::ConvertToVector3List(ClipperLib::Path{}, true).empty());
}

// The fractions used here have exact float forms, so the results can be compared for equality.
TEST(ImportUtilities, TriangulationPointsKeepTheirXAndY) {
    EXPECT_EQ(ImportUtilities::ConvertToVector3(TriangulationPolygon::Point{1.5, -2.25}), (Vector3{1.5f, -2.25f, 0}));
    const std::vector<TriangulationPolygon::Point> points{{0, 1}, {2, 3}};
    EXPECT_EQ(ImportUtilities::ConvertToVector3List(points), (std::vector<Vector3>{{0, 1, 0}, {2, 3, 0}}));
}

TEST(ImportUtilities, DestroyChildrenLeavesTheParent) {
    testsupport::TestRuntime runtime;
    engine::GameObject& parent = engine::GameObject::Create("Picture");
    // The Ref handles test false once their object is destroyed, so they can still be asked
    // afterwards, when a plain reference would dangle.
    engine::Ref<engine::GameObject> a(&engine::GameObject::Create("A", &parent.transform()));
    engine::Ref<engine::GameObject> b(&engine::GameObject::Create("B", &parent.transform()));
    engine::GameObject::Create("Grandchild", &b->transform());
    ImportUtilities::DestroyChildren(parent, true);
    // A frame passes before the checks, so that destruction put off until the frame's end is
    // finished as well.
    runtime->Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(parent.transform().children().empty());
    EXPECT_TRUE(parent.alive());
}

}  // namespace
