/*
 * Checks how a skeleton turns its setup pose, placement, skins and animation keys into world
 * transforms and tinted quads, using the known numbers of the cub fixture. Each test builds its
 * own skeletons, because the tests change poses, colours and attachments in place. Tests of keys
 * go through PoseAt, which plays an AnimationState over the skeleton's shared data and then
 * recomputes the world transforms; the others set the skeleton's fields directly.
 */
#include "engine/skeletal/Skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SkeletalFixture.h"
#include "engine/skeletal/AnimationState.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-3f;

// Poses the skeleton as `animation` stands at `time` seconds.
void PoseAt(Skeleton& skeleton, const char* animation, double time) {
    // The state is new on each call, so `time` counts from the animation's start. The skeleton
    // keeps whatever pose it had, so a second call on it applies over the first.
    AnimationState state(skeleton.sharedData());
    state.SetAnimation(0, animation, false);
    state.Update(time);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

}  // namespace

TEST(Skeleton, SetupPoseWorldTransforms) {
    // UpdateWorldTransform is not called here, so a new skeleton must already have its world
    // transforms worked out.
    Skeleton skeleton(LoadCub());
    const Skeleton::Bone* head = skeleton.FindBone("head");
    const Skeleton::Bone* arm = skeleton.FindBone("arm");
    ASSERT_TRUE(head && arm);
    EXPECT_NEAR(head->worldX, 0, kTol);
    // Heights add up along the bones: body 70 plus head 110 gives 180, and body 70 plus arm 20
    // gives 90 below.
    EXPECT_NEAR(head->worldY, 180, kTol);
    EXPECT_NEAR(arm->worldX, 40, kTol);
    EXPECT_NEAR(arm->worldY, 90, kTol);
    EXPECT_NEAR(arm->WorldRotation(), -30, kTol);
    // The arm sprite's centre (30, 0) in arm space.
    Vector2 centre = arm->LocalToWorld({30, 0});
    EXPECT_NEAR(centre.x, 40 + 30 * std::cos(-30 * kDeg2Rad), kTol);
    EXPECT_NEAR(centre.y, 90 + 30 * std::sin(-30 * kDeg2Rad), kTol);
}

TEST(Skeleton, PlacementScaleAndMirrorReachEveryBone) {
    Skeleton skeleton(LoadCub());
    skeleton.x = 100;
    skeleton.y = -50;
    skeleton.scaleX = -2;  // mirrored and doubled
    skeleton.scaleY = 2;
    skeleton.UpdateWorldTransform();
    const Skeleton::Bone* arm = skeleton.FindBone("arm");
    EXPECT_NEAR(arm->worldX, 100 - 80, kTol);
    EXPECT_NEAR(arm->worldY, -50 + 180, kTol);
    Vector2 tip = arm->LocalToWorld({60, 0});
    // The skeleton's scale acts after the arm's rotation: 60 along -30 degrees is (51.96, -30),
    // which becomes (-103.92, -60) and puts the tip at (-83.92, 70).
    EXPECT_NEAR(tip.x, 20 - 2 * 60 * std::cos(-30 * kDeg2Rad), kTol);
    EXPECT_NEAR(tip.y, 130 + 2 * 60 * std::sin(-30 * kDeg2Rad), kTol);
}

TEST(Skeleton, PosedQuadsFollowDrawOrderAndLeaveOutEmptySlots) {
    Skeleton skeleton(LoadCub());
    auto quads = skeleton.PosedQuads();
    ASSERT_EQ(quads.size(), 4u);  // "sparkle" shows nothing
    EXPECT_EQ(quads[0].slot->name, "arm");
    EXPECT_EQ(quads[1].slot->name, "body");
    EXPECT_EQ(quads[2].slot->name, "head");
    EXPECT_EQ(quads[3].slot->name, "eyes");
    EXPECT_EQ(quads[3].attachment->image, "eyes_open");
    // The body: 120 x 140 centred on the body bone at (0, 70).
    EXPECT_NEAR(quads[1].corners[0].x, -60, kTol);
    // Corner 0 is the lower left, 70 - 70 = 0, and corner 2 lies opposite it at 70 + 70 = 140.
    EXPECT_NEAR(quads[1].corners[0].y, 0, kTol);
    EXPECT_NEAR(quads[1].corners[2].x, 60, kTol);
    EXPECT_NEAR(quads[1].corners[2].y, 140, kTol);
    // The entries are slot indices. Returning the slots to the setup pose must restore this order
    // as well.
    skeleton.drawOrder() = {3, 2, 1, 0};
    EXPECT_EQ(skeleton.PosedQuads()[0].slot->name, "eyes");
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.PosedQuads()[0].slot->name, "arm");
}

TEST(Skeleton, TintMultipliesSkeletonSlotAndAttachmentColours) {
    Skeleton skeleton(LoadCub());
    skeleton.color = {1, 1, 1, 0.5f};
    skeleton.FindSlot("head")->color = {0.5f, 1, 1, 1};
    auto quads = skeleton.PosedQuads();
    EXPECT_FLOAT_EQ(quads[2].color.r, 0.5f);
    EXPECT_FLOAT_EQ(quads[2].color.a, 0.5f);
    skeleton.FindSlot("head")->color.a = 0;
    EXPECT_EQ(skeleton.PosedQuads().size(), 3u);  // a fully transparent slot is not drawn
}

TEST(Skeleton, SkinsAndAttachments) {
    Skeleton skeleton(LoadCub());
    EXPECT_TRUE(skeleton.SetSkin("sleepy"));
    EXPECT_EQ(skeleton.FindSlot("eyes")->attachment->image, "eyes_closed");
    EXPECT_EQ(skeleton.FindSlot("head")->attachment->image, "head");  // from the default skin
    // A failed SetSkin leaves the active skin alone; the last check still finds the sleepy eyes.
    EXPECT_FALSE(skeleton.SetSkin("party"));
    EXPECT_TRUE(skeleton.SetAttachment("eyes", ""));
    EXPECT_EQ(skeleton.FindSlot("eyes")->attachment, nullptr);
    EXPECT_FALSE(skeleton.SetAttachment("eyes", "nothing"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "eyes"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("eyes")->attachment->image, "eyes_closed");  // setup name, active skin
}

TEST(Skeleton, KeysInterpolateAlongTheirCurves) {
    // The expected values are local ones, and each row checks all three, so channels the animation
    // does not key must stay at setup.
    struct Case {
        const char* animation;
        double time;
        const char* bone;
        float rotation, scaleX, y;
    };
    const Case cases[] = {
        {"idle", 0.25, "head", 3, 1, 110},  // linear half way to 6 degrees
        {"idle", 0.5, "head", 6, 1, 110},
        {"idle", 0.75, "head", 3, 1, 110},
        {"idle", 0.25, "body", 0, 1.01f, 70},                   // the symmetric ease is half way at mid time
        {"idle", 0.1, "body", 0, 1.0f + 0.02f * 0.12804f, 70},  // and slow at its start
        {"Common/Hop", 0.15, "root", 0, 1, 20},
        {"Common/Hop", 0.3, "root", 0, 1, 40},
        {"Pose", 0, "arm", 45, 1, 20},  // setup -30 plus 75
    };
    for (const Case& c : cases) {
        Skeleton skeleton(LoadCub());
        PoseAt(skeleton, c.animation, c.time);
        const Skeleton::Bone* bone = skeleton.FindBone(c.bone);
        EXPECT_NEAR(bone->rotation, c.rotation, 1e-3) << c.animation << " " << c.time << " " << c.bone;
        // Tighter than the others: at 0.1 s the eased scale is 1.00256 and a linear one would be
        // 1.004.
        EXPECT_NEAR(bone->scaleX, c.scaleX, 1e-5) << c.animation << " " << c.time << " " << c.bone;
        EXPECT_NEAR(bone->y, c.y, 1e-3) << c.animation << " " << c.time << " " << c.bone;
    }
}

TEST(Skeleton, SlotKeysSetColourAlphaAndAttachment) {
    Skeleton skeleton(LoadCub());
    PoseAt(skeleton, "Common/Hop", 0.3);
    const Skeleton::Slot* body = skeleton.FindSlot("body");
    EXPECT_NEAR(body->color.g, 128 / 255.0f, 1e-4);
    EXPECT_NEAR(skeleton.FindSlot("head")->color.a, 0.75f, 1e-4);
    Skeleton waving(LoadCub());
    PoseAt(waving, "wave", 0.35);
    EXPECT_EQ(waving.FindSlot("eyes")->attachment->name, "eyes_closed");
    // The skeleton still shows the closed eyes here, so applying the later time has to switch them
    // back.
    PoseAt(waving, "wave", 0.55);
    EXPECT_EQ(waving.FindSlot("eyes")->attachment->name, "eyes");
}
