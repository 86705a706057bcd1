/*
 * Lays out four still colliders and asks Physics2D what lies under points and along rays. SetUp
 * builds the same scene for each test, so expected names and distances follow from the positions
 * and sizes given there. Some tests then change the shelf's layer, the query settings or the
 * shelf's transform and ask again, with no frame run in between. The settings are reached through
 * Physics2D itself, and the base fixture's TearDown calls ResetSettings after each test.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

class QueriesTest : public PhysicsTest {
  protected:
    void SetUp() override {
        // A floor, a shelf above its left half, a trigger zone on the right and an L-shaped rock.
        floor = &Box("floor", 0, 0, 20, 1);
        // Position is the centre, so the shelf covers x -8 to -2 and y 3.75 to 4.25.
        shelf = &Box("shelf", -5, 4, 6, 0.5f);
        zone = &Box("zone", 6, 3, 2, 2);
        zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        rock = &GameObject::Create("rock");
        rock->transform().SetPosition({0, 8, 0});
        // The points are local to the rock at (0, 8). In the world its arms cover x 0 to 3, y 8 to
        // 9 and x 0 to 1, y 8 to 11.
        rock->AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    }
    GameObject *floor = nullptr, *shelf = nullptr, *zone = nullptr, *rock = nullptr;
};

}  // namespace

TEST_F(QueriesTest, OverlapPointFindsTheColliderUnderThePoint) {
    struct Case {
        Vector2 point;
        const char* expected;  // nullptr: nothing
    };
    // Several points sit just inside or outside an edge. The floor ends at x = 10, so 9.9 hits and
    // 10.1 misses; the shelf's underside is at 3.75, so 3.7 misses.
    const Case cases[] = {
        {{0, 0}, "floor"},       {{9.9f, 0.4f}, "floor"}, {{10.1f, 0}, nullptr},
        {{-5, 4.2f}, "shelf"},   {{-5, 3.7f}, nullptr},   {{6.5f, 3.5f}, "zone"},
        {{0.5f, 10.5f}, "rock"}, {{2.5f, 8.5f}, "rock"},  {{2, 10}, nullptr},  // in the notch of the L
        {{0, 2}, nullptr},
    };
    for (const Case& c : cases) {
        Collider2D* hit = Physics2D::OverlapPoint(c.point);
        if (!c.expected) {
            EXPECT_EQ(hit, nullptr) << c.point.x << "," << c.point.y << " hit " << (hit ? hit->name() : "");
            continue;
        }
        ASSERT_NE(hit, nullptr) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit->name(), c.expected) << c.point.x << "," << c.point.y;
        // The collider's own point test must agree with the query over the whole scene.
        EXPECT_TRUE(hit->OverlapPoint(c.point));
    }
    EXPECT_FALSE(shelf->GetComponent<BoxCollider2D>()->OverlapPoint({0, 0}));
}

TEST_F(QueriesTest, ADownwardRayFindsTheFirstColliderBelow) {
    struct Case {
        Vector2 origin;
        const char* expected;
        float distance;
    };
    // A distance is the origin's height minus the height of the surface it meets: the shelf's top
    // is 4 + 0.5 / 2 = 4.25. The last ray falls at x = 12, beyond the floor's edge at 10.
    const Case cases[] = {
        {{-5, 20}, "shelf", 20 - 4.25f}, {{-5, 3}, "floor", 3 - 0.5f},
        {{0.5f, 20}, "rock", 20 - 11},   {{2, 20}, "rock", 20 - 9},  // over the notch: the L's lower arm
        {{6, 9}, "zone", 9 - 4},         {{12, 9}, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, {0, -1});
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.origin.x;
            continue;
        }
        ASSERT_TRUE(hit) << c.origin.x << "," << c.origin.y;
        EXPECT_EQ(hit.collider->name(), c.expected) << c.origin.x << "," << c.origin.y;
        EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.expected;
        EXPECT_NEAR(hit.point.x, c.origin.x, 1e-3) << c.expected;
        // A ray from above meets a top face, so the normal points up, against the ray.
        EXPECT_NEAR(hit.normal.y, 1, 1e-3) << c.expected;
        EXPECT_EQ(hit.transform, &hit.collider->transform());
    }
}

TEST_F(QueriesTest, RaysRespectLengthLayersTriggersAndStartingInside) {
    EXPECT_FALSE(Physics2D::Raycast({-5, 20}, {0, -1}, 10));  // the shelf is 15.75 away
    EXPECT_TRUE(Physics2D::Raycast({-5, 20}, {0, -2}, 16));   // direction need not be unit
    // The ray goes on through the shelf, and the hits come back nearest first.
    auto all = Physics2D::RaycastAll({-5, 20}, {0, -1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "shelf");
    EXPECT_EQ(all[1].collider->name(), "floor");
    EXPECT_LT(all[0].fraction, all[1].fraction);

    // Bit n of the mask selects layer n. Without bit 5 the ray passes the shelf and reaches the
    // floor; with bit 5 alone it sees the shelf.
    shelf->SetLayer(5);
    EXPECT_EQ(Physics2D::Raycast({-5, 20}, {0, -1}, 100, ~(1 << 5)).collider->name(), "floor");
    EXPECT_EQ(Physics2D::Raycast({-5, 20}, {0, -1}, 100, 1 << 5).collider->name(), "shelf");
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 4.2f}, 1 << 0), nullptr);

    // With triggers ignored, the ray passes through the zone to the floor below it.
    Physics2D::settings().queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::Raycast({6, 9}, {0, -1}).collider->name(), "floor");
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 3.5f}), nullptr);
    Physics2D::settings().queriesHitTriggers = true;

    // The origin lies within the floor, which counts as a hit at distance 0 until
    // queriesStartInColliders is turned off.
    RaycastHit2D inside = Physics2D::Raycast({0, 0}, {0, -1});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->name(), "floor");
    EXPECT_EQ(inside.distance, 0);
    Physics2D::settings().queriesStartInColliders = false;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}));
    EXPECT_FALSE(Physics2D::Raycast({0, 20}, {0, 0})) << "a point query over nothing";
}

TEST_F(QueriesTest, AZeroDirectionRayIsAPointQuery) {
    Physics2D::settings().queriesStartInColliders = false;  // a point query has no ray to start inside
    // The first four points lie on the floor, shelf, zone and rock. The last three lie over
    // nothing, and there both calls must give null.
    const Vector2 points[] = {{0, 0}, {-5, 4.2f}, {6.5f, 3.5f}, {2.5f, 8.5f}, {2, 10}, {0, 2}, {10.1f, 0}};
    for (Vector2 p : points) {
        RaycastHit2D hit = Physics2D::Raycast(p, {0, 0});
        Collider2D* under = Physics2D::OverlapPoint(p);
        EXPECT_EQ(hit.collider, under) << p.x << "," << p.y;
        if (!under)
            continue;
        EXPECT_EQ(hit.point, p);
        EXPECT_EQ(hit.distance, 0);
        EXPECT_EQ(hit.transform, &under->transform());
        EXPECT_EQ(Physics2D::RaycastAll(p, {0, 0}).size(), Physics2D::OverlapPointAll(p).size());
    }
    EXPECT_EQ(Physics2D::Raycast({-5, 4.2f}, {0, 0}, 5, 1 << 5).collider, nullptr) << "the layer mask still applies";
    Physics2D::settings().queriesHitTriggers = false;
    EXPECT_FALSE(Physics2D::Raycast({6.5f, 3.5f}, {0, 0})) << "nor does it see triggers when queries do not";
    Physics2D::settings().queriesHitTriggers = true;
    Physics2D::settings().queriesStartInColliders = true;
}

TEST_F(QueriesTest, QueriesSeeObjectsWhereTheyAreNow) {
    shelf->transform().SetPosition({5, 4, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-5, 4.2f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 4.2f})->name(), "shelf");
    // The shelf now covers y 1 to 7, so the point at 6.5 is inside.
    shelf->transform().SetEulerAngles({0, 0, 90});  // now 0.5 wide and 6 tall
    EXPECT_EQ(Physics2D::OverlapPoint({5, 6.5f})->name(), "shelf");
    // The scale acts along the shelf's own x axis, which now points up: 6 * 0.5 = 3, covering y
    // 2.5 to 5.5. So 6.5 misses and 5.4 hits.
    shelf->transform().SetLocalScale({0.5f, 1, 1});  // 3 tall
    EXPECT_EQ(Physics2D::OverlapPoint({5, 6.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5.4f})->name(), "shelf");
    Rect b = shelf->GetComponent<BoxCollider2D>()->bounds();
    EXPECT_NEAR(b.height, 3, 0.05f);
    EXPECT_NEAR(b.center().y, 4, 0.05f);
    shelf->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5.4f}), nullptr);
    // Switching the object off empties the collider's bounds as well as hiding it from queries.
    EXPECT_EQ(shelf->GetComponent<BoxCollider2D>()->bounds().width, 0);
}
