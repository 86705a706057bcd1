/*
 * Checks how Rigidbody2D and the object's transform drive each other: gravity, velocity, impulses,
 * freezing, switching off and copying. Tests build objects with the fixture's Box, given a
 * position, a size and whether to add a body, then run frames at 60 a second and read the
 * transform or the body. Changes go both ways: simulation moves the transform, and setting the
 * transform moves the body and its colliders.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

TEST_F(PhysicsTest, GravityScaleVelocityAndBodyTypes) {
    GameObject& falling = Box("falling", 0, 0, 1, 1, true);
    GameObject& floating = Box("floating", 5, 0, 1, 1, true);
    GameObject& gliding = Box("gliding", 10, 0, 1, 1, true);
    GameObject& pinned = Box("pinned", 15, 0, 1, 1, true);
    floating.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto& glide = *gliding.GetComponent<Rigidbody2D>();
    glide.SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body ignores gravity but keeps its velocity, so one second takes it from (10, 0)
    // to (12, 1).
    glide.SetVelocity({2, 1});
    pinned.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    runtime.RunFrames(60);
    // One second of free fall from rest: about half of g.
    EXPECT_NEAR(falling.transform().position().y, -9.81f / 2, 0.2f);
    EXPECT_NEAR(falling.GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 0);
    EXPECT_NEAR(gliding.transform().position().x, 12, 1e-3);
    EXPECT_NEAR(gliding.transform().position().y, 1, 1e-3);
    EXPECT_FLOAT_EQ(pinned.transform().position().y, 0);
    EXPECT_TRUE(glide.isKinematic());
}

TEST_F(PhysicsTest, AFasterFallWithALargerGravityScale) {
    GameObject& a = Box("a", 0, 0, 1, 1, true);
    GameObject& b = Box("b", 3, 0, 1, 1, true);
    b.GetComponent<Rigidbody2D>()->SetGravityScale(1.5f);
    Physics2D::SetGravity({0, -10});
    runtime.RunFrames(30);
    // Both start at y = 0 from rest, so the distance fallen is proportional to gravity and the
    // ratio is the scale, 15 / 10. Comparing the two avoids depending on how the step integrates.
    EXPECT_NEAR(b.transform().position().y / a.transform().position().y, 1.5f, 1e-3);
}

TEST_F(PhysicsTest, MovingTheObjectMovesTheBodyAndKeepsItsVelocity) {
    GameObject& thrown = Box("thrown", 0, 0, 1, 1, true);
    auto& body = *thrown.GetComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetVelocity({3, 0});
    runtime.RunFrames(10);
    EXPECT_NEAR(thrown.transform().position().x, 0.5f, 1e-3);
    // Ten frames at 3 units a second cover 0.5, so -3.5 afterwards shows that the move was taken
    // over and the velocity survived it.
    thrown.transform().SetPosition({-4, 2, 0});  // code moves it (a drag)
    runtime.RunFrames(10);
    EXPECT_NEAR(thrown.transform().position().x, -3.5f, 1e-3);
    EXPECT_NEAR(thrown.transform().position().y, 2, 1e-4);
    EXPECT_NEAR(body.position().x, -3.5f, 1e-3);
    // The transform follows before any frame runs. The next frame then adds 3 / 60 = 0.05, since
    // the velocity is still there.
    body.MovePosition({1, 1});
    EXPECT_NEAR(thrown.transform().position().x, 1, 1e-4);
    runtime.RunFrames(1);
    EXPECT_NEAR(body.position().x, 1.05f, 1e-3);
    // Depth is the object's own business.
    thrown.transform().SetPosition({1, 1, 7});
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(thrown.transform().position().z, 7);
}

TEST_F(PhysicsTest, RotationFollowsThePhysicsUnlessFrozen) {
    GameObject& spinner = Box("spinner", 0, 0, 1, 1, true);
    auto& body = *spinner.GetComponent<Rigidbody2D>();
    body.SetFreezeRotation(false);
    body.SetGravityScale(0);
    // Without drag the spin stays at 90 degrees a second, so half a second turns it by 45.
    body.SetAngularDrag(0);
    body.SetAngularVelocity(90);
    runtime.RunFrames(30);
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 45, 0.1f);
    EXPECT_NEAR(body.rotation(), 45, 0.1f);
    body.SetFreezeRotation(true);
    // Asking a frozen body to spin has no effect: the angle reached before the freeze is held.
    body.SetAngularVelocity(90);
    runtime.RunFrames(30);
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 45, 0.1f);
}

TEST_F(PhysicsTest, MassSetsHowHardABodyIsToPush) {
    GameObject& light = Box("light", 0, 0, 1, 1, true);
    GameObject& heavy = Box("heavy", 5, 0, 4, 4, true);
    for (GameObject* o : {&light, &heavy})
        o->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    heavy.GetComponent<Rigidbody2D>()->SetMass(4);
    EXPECT_FLOAT_EQ(heavy.GetComponent<Rigidbody2D>()->mass(), 4);
    light.GetComponent<Rigidbody2D>()->AddForce({2, 0}, ForceMode2D::Impulse);
    // The same impulse of 2 is divided by the mass: 2 / 1 = 2 for the light box and 2 / 4 = 0.5
    // for the heavy one.
    heavy.GetComponent<Rigidbody2D>()->AddForce({2, 0}, ForceMode2D::Impulse);
    runtime.RunFrames(1);
    // Mass 1 whatever the size (a 1 x 1 box), and 4 as set (a 4 x 4 box).
    EXPECT_NEAR(light.GetComponent<Rigidbody2D>()->velocity().x, 2, 1e-3);
    EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->velocity().x, 0.5f, 1e-3);
}

TEST_F(PhysicsTest, SwitchingABodyOffLeavesItsCollidersInPlaceAndBackOnResumes) {
    GameObject& crate = Box("crate", 0, 5, 1, 1, true);
    auto& body = *crate.GetComponent<Rigidbody2D>();
    runtime.RunFrames(30);
    float y = crate.transform().position().y;
    body.SetEnabled(false);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);
    EXPECT_EQ(crate.GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    // The collider no longer has a body but still answers queries where the crate stopped.
    EXPECT_EQ(Physics2D::OverlapPoint({0, y})->name(), "crate");
    body.SetEnabled(true);
    runtime.RunFrames(1);
    // After 30 frames the crate falls at about 4.9 units a second, or 0.08 a frame. Starting again
    // from rest it would drop only about 0.003, so the 0.05 limit tells the two apart.
    EXPECT_LT(crate.transform().position().y, y - 0.05f);  // kept its downward speed
}

TEST_F(PhysicsTest, ACopiedObjectGetsItsOwnBodyAndColliders) {
    GameObject& crate = Box("crate", 0, 0, 1, 1, true);
    auto& poly = crate.AddComponent<PolygonCollider2D>();
    poly.SetPoints({{2, 0}, {3, 0}, {3, 1}});
    crate.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* copy = Instantiate(crate);
    ASSERT_TRUE(copy);
    copy->transform().SetPosition({10, 0, 0});
    ASSERT_TRUE(copy->GetComponent<Rigidbody2D>());
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->gravityScale(), 0);
    EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size(), Vector2(1, 1));
    EXPECT_EQ(copy->GetComponent<PolygonCollider2D>()->points().size(), 3u);
    // The copy's colliders are found at its new place with no frame run after the move.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0})->gameObject().name(), copy->name());
    // This point is (2.8, 0.2) in the copy's own space: inside the copied triangle and well
    // outside the box, which ends at 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({12.8f, 0.2f})->gameObject().name(), copy->name());
}
