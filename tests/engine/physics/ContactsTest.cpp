/*
 * Checks which trigger and collision callbacks objects receive, how often and in what order. Each
 * test attaches a ContactLog, which records callbacks as lines such as "trigger-enter:pad", and
 * later counts or orders those lines after running frames. A touch goes through enter, stay and
 * exit, and both objects are told, each about the other. Besides moving apart, a touch can end by
 * changing a collider's kind, disabling it or destroying its object.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace engine;

TEST_F(PhysicsTest, ABodyDroppedThroughATriggerEntersOnceAndExitsWhenItLeaves) {
    GameObject& pad = Box("pad", 0, 0, 4, 1);
    pad.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto& padLog = pad.AddComponent<ContactLog>();
    GameObject& ball = Box("ball", 0, 3, 0.5f, 0.5f, true);
    auto& ballLog = ball.AddComponent<ContactLog>();

    // Half a second of fall is about 1.2 units, which leaves the ball's lower edge near 1.5, above
    // the pad's top at 0.5.
    runtime.RunFrames(30);
    EXPECT_EQ(ballLog.Count("trigger-enter:pad"), 0) << "still above the pad";
    runtime.RunFrames(120);  // falls through: a trigger never holds it
    EXPECT_LT(ball.transform().position().y, -3);
    EXPECT_EQ(ballLog.Count("trigger-enter:pad"), 1);
    EXPECT_EQ(ballLog.Count("trigger-exit:pad"), 1);
    EXPECT_GT(ballLog.Count("trigger-stay:pad"), 0);
    EXPECT_LT(ballLog.First("trigger-enter:pad"), ballLog.First("trigger-stay:pad"));
    EXPECT_LT(ballLog.First("trigger-stay:pad"), ballLog.First("trigger-exit:pad"));
    // Leaving is the last thing reported: no stay may follow the exit while the ball goes on
    // falling.
    EXPECT_EQ(ballLog.lines.back(), "trigger-exit:pad");
    // The trigger's own object hears the same, about the ball.
    EXPECT_EQ(padLog.Count("trigger-enter:ball"), 1);
    EXPECT_EQ(padLog.Count("trigger-exit:ball"), 1);
    EXPECT_EQ(ballLog.Count("collision-enter:pad"), 0);
}

TEST_F(PhysicsTest, ABodyLandsOnSolidGroundWithOneCollisionEnter) {
    GameObject& ground = Box("ground", 0, 0, 10, 1);
    GameObject& crate = Box("crate", 0, 2, 1, 1, true);
    auto& log = crate.AddComponent<ContactLog>();
    auto& groundLog = ground.AddComponent<ContactLog>();
    // The crate needs about 27 frames to fall the one unit to the ground, so most of the two
    // seconds is spent resting, which gives the many stays.
    runtime.RunFrames(120);
    EXPECT_EQ(log.Count("collision-enter:ground"), 1);
    EXPECT_EQ(groundLog.Count("collision-enter:crate"), 1);
    EXPECT_GT(log.Count("collision-stay:ground"), 10);
    EXPECT_EQ(log.Count("collision-exit:ground"), 0);
    // Resting on top: ground top 0.5 plus half the crate.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.03f);
    const Collision2D& hit = log.lastCollision;
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3) << "points from the ground towards the crate";
    // The collision is told from the listener's side: collider and rigidbody are the ground's, the
    // "other" ones are the crate's own. The ground has no body, hence the null.
    EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider, crate.GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, crate.GetComponent<Rigidbody2D>());
    // The ground receives the same contact with the normal turned round.
    EXPECT_NEAR(groundLog.lastCollision.contacts[0].normal.y, -1, 1e-3);
    // Lifting it off ends the touch.
    crate.transform().SetPosition({0, 5, 0});
    runtime.RunFrames(2);
    EXPECT_EQ(log.Count("collision-exit:ground"), 1);
}

TEST_F(PhysicsTest, SwitchingBetweenTriggerAndSolidWhileTouchingEndsOneKindAndBeginsTheOther) {
    // As the garden does with a carried character: a trigger while held, solid when let go.
    Box("band", 0, 0, 6, 1);
    // The band's top is at 0.5 and the character's lower edge at 0.4, so they overlap from the
    // start. With gravity off, changing the collider's kind is what ends or begins a touch.
    GameObject& character = Box("character", 0, 0.9f, 1, 1, true);
    auto& body = *character.GetComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    auto& collider = *character.GetComponent<BoxCollider2D>();
    collider.SetIsTrigger(true);
    auto& log = character.AddComponent<ContactLog>();
    runtime.RunFrames(3);
    EXPECT_EQ(log.Count("trigger-enter:band"), 1);
    collider.SetIsTrigger(false);
    runtime.RunFrames(1);
    EXPECT_EQ(log.Count("trigger-exit:band"), 1);
    EXPECT_EQ(log.Count("collision-enter:band"), 1);
    // Both events fall in the one frame after the switch, and the old touch must be closed before
    // the new one opens.
    EXPECT_LT(log.First("trigger-exit:band"), log.First("collision-enter:band"));
}

TEST_F(PhysicsTest, SwitchingAColliderOffOrDestroyingItEndsItsTouches) {
    GameObject& pad = Box("pad", 0, 0, 4, 4);
    pad.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject& a = Box("a", 0, 0, 1, 1, true);
    GameObject& b = Box("b", 1, 0, 1, 1, true);
    a.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto& padLog = pad.AddComponent<ContactLog>();
    runtime.RunFrames(2);
    EXPECT_EQ(padLog.Count("trigger-enter:a"), 1);
    EXPECT_EQ(padLog.Count("trigger-enter:b"), 1);
    a.GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Disabling reports the exit inside the SetEnabled call, with no frame in between, while the
    // exit for the destroyed b is checked after the next frame.
    EXPECT_EQ(padLog.Count("trigger-exit:a"), 1) << "told at once";
    Destroy(&b);
    runtime.RunFrames(1);
    EXPECT_EQ(padLog.Count("trigger-exit:b"), 1);
    runtime.RunFrames(3);
    EXPECT_EQ(padLog.Count("trigger-stay:a"), 1);  // the second frame only: none after it was switched off
    a.GetComponent<BoxCollider2D>()->SetEnabled(true);
    runtime.RunFrames(1);
    // Enabling the collider again while it still overlaps counts as a new touch, so a second enter
    // arrives.
    EXPECT_EQ(padLog.Count("trigger-enter:a"), 2);
}

namespace {

// Switches its own collider off from inside the enter callback.
class SwitchOffOnEnter : public Component, public PhysicsListener2D {
  public:
    void OnTriggerEnter2D(Collider2D&) override {
        ++enters;
        // This ends the touch while its enter is still being handled, so the exit may be reported
        // before this call returns. The counter above is raised first for that reason.
        GetComponent<BoxCollider2D>()->SetEnabled(false);
    }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
    int enters = 0, exits = 0;
};

}  // namespace

TEST_F(PhysicsTest, CallbacksMaySwitchCollidersOffSafely) {
    GameObject& pad = Box("pad", 0, 0, 4, 4);
    pad.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto& padLog = pad.AddComponent<ContactLog>();
    GameObject& a = Box("a", 0, 0, 1, 1, true);
    a.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto& self = a.AddComponent<SwitchOffOnEnter>();
    // The first frame brings the enter, which ends the touch at once. The further frames show that
    // neither a stay nor a second enter or exit follows, and the pad must hear the exit too.
    runtime.RunFrames(3);
    EXPECT_EQ(self.enters, 1);
    EXPECT_EQ(self.exits, 1);
    EXPECT_EQ(padLog.Count("trigger-stay:a"), 0);
    EXPECT_EQ(padLog.Count("trigger-exit:a"), 1);
}

TEST_F(PhysicsTest, CallbacksReachTheBodysObjectFromChildColliders) {
    Box("floor", 0, 0, 10, 1);
    GameObject& cart = GameObject::Create("cart");
    cart.transform().SetPosition({0, 2, 0});
    // Frozen rotation keeps the cart upright, so the wheel stays exactly half a unit below it and
    // the heights at the end can be worked out.
    cart.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    auto& cartLog = cart.AddComponent<ContactLog>();
    // The wheel gets a collider but no body of its own, so as a child it belongs to the cart's
    // body. The cart has no collider, so what its log records must come from the wheel.
    GameObject& wheel = Box("wheel", 0, 1.5f, 0.5f, 0.5f, false, &cart.transform());
    auto& wheelLog = wheel.AddComponent<ContactLog>();
    runtime.RunFrames(90);
    EXPECT_EQ(wheelLog.Count("collision-enter:floor"), 1);
    EXPECT_EQ(cartLog.Count("collision-enter:floor"), 1);
    EXPECT_EQ(wheel.GetComponent<BoxCollider2D>()->attachedRigidbody(), cart.GetComponent<Rigidbody2D>());
    // The wheel, half a unit below the cart, rests on the floor's top at 0.5.
    EXPECT_NEAR(wheel.transform().position().y, 0.75f, 0.03f);
    EXPECT_NEAR(cart.transform().position().y, 1.25f, 0.03f);
}
