// Collision outlines copied into the object's polygon collider, one path per outline.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/vector/helpers/ColliderHelper.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vector2;
using PinseloPro::Vectrine::ColliderHelper;
using PinseloPro::Vectrine::CollisionShapeData;

// Gives the outlines different lengths, a triangle of three points and a square of four, so a
// swapped or wrongly sized path shows up when the paths are compared. Each call makes fresh data
// that no other test shares.
std::shared_ptr<CollisionShapeData> TwoOutlines() {
    auto data = std::make_shared<CollisionShapeData>();
    data->Add({{0, 0}, {2, 0}, {1, 2}});
    data->Add({{5, 5}, {6, 5}, {6, 6}, {5, 6}});
    return data;
}

TEST(ColliderHelper, WithoutDataItLogsAndChangesNothing) {
    testsupport::TestRuntime runtime;
    // The capture has to exist before the helper is added: the object is active, so the message is
    // logged during AddComponent itself.
    engine::LogCapture log;
    engine::GameObject& object = engine::GameObject::Create("Shape");
    auto& helper = object.AddComponent<ColliderHelper>();
    EXPECT_TRUE(log.Contains("No collision shape data selected"));
    EXPECT_EQ(object.GetComponent<engine::PolygonCollider2D>(), nullptr);
    // An explicit update without data must take the same early way out and must not add a
    // collider.
    helper.UpdateColliderShape();
    EXPECT_EQ(object.GetComponent<engine::PolygonCollider2D>(), nullptr);
}

TEST(ColliderHelper, EveryOutlineBecomesAPathOfTheCollider) {
    testsupport::TestRuntime runtime;
    engine::GameObject& object = engine::GameObject::Create("Shape");
    // While the object is inactive the helper's start-up step waits, which leaves time to assign
    // the data. On an active object it would run inside AddComponent and find none.
    object.SetActive(false);
    auto& collider = object.AddComponent<engine::PolygonCollider2D>();
    // Starts with more paths than there are outlines: the count has to drop from 5 to 2, or stale
    // paths would stay in the collider.
    collider.SetPathCount(5);
    auto& helper = object.AddComponent<ColliderHelper>();
    helper.collisionShapeData = TwoOutlines();
    object.SetActive(true);  // created now: it updates at once
    EXPECT_EQ(helper.polygonCollider.get(), &collider) << "the collider it found";
    ASSERT_EQ(collider.pathCount(), 2);
    EXPECT_EQ(collider.GetPath(0), (std::vector<Vector2>{{0, 0}, {2, 0}, {1, 2}}));
    EXPECT_EQ(collider.GetPath(1), (std::vector<Vector2>{{5, 5}, {6, 5}, {6, 6}, {5, 6}}));
}

TEST(ColliderHelper, AColliderIsAddedWhenTheObjectHasNone) {
    testsupport::TestRuntime runtime;
    engine::GameObject& object = engine::GameObject::Create("Shape");
    object.SetActive(false);
    auto& helper = object.AddComponent<ColliderHelper>();
    // Has to be cleared before activation, because that is when the flag is read.
    helper.autoUpdateOnAwake = false;
    helper.collisionShapeData = TwoOutlines();
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<engine::PolygonCollider2D>(), nullptr) << "no update when created";
    helper.UpdateColliderShape();
    auto* collider = object.GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->pathCount(), 2);
}

}  // namespace
