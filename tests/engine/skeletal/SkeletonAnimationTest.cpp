/*
 * Runs skeleton components inside a live engine and checks what frames, clocks, transforms,
 * cloning and failed loads do to them. A fixture starts a runtime on a fresh data folder, and the
 * tests step it with RunFrames, where a frame lasts a sixtieth of a second. Fields for the
 * starting animation take effect in the first frame, so tests that set a track by hand and measure
 * its time run that frame first. Quads and boxes are read straight from the component, with no
 * camera involved.
 */
#include "engine/skeletal/SkeletonAnimation.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SkeletalFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/skeletal/SkeletonGraphic.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own runtime.
class SkeletonAnimationTest : public testing::Test {
  protected:
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
};

}  // namespace

TEST_F(SkeletonAnimationTest, AnEventKeyAtHalfASecondFiresAtHalfASecondOfFrames) {
    GameObject& cub = GameObject::Create("cub");
    auto& skeleton = cub.AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton.Initialize(CubFile()));
    // Negative values mean "not fired yet", which lets the checks below tell an early event from
    // one that has not come.
    double firedAt = -1;
    long long firedFrame = -1;
    float keyTime = 0;
    int intValue = 0;
    skeleton.state().onEvent.Subscribe([&](TrackEntry&, const SkeletonEvent& e) {
        if (e.name() != "step")
            return;
        firedAt = Time::timeAsDouble();
        firedFrame = Time::frameCount();
        keyTime = e.time;
        intValue = e.intValue;
    });
    runtime.RunFrames(1);  // the component starts
    // The clock is read after the starting frame, so that frame does not count towards the half
    // second.
    double start = Time::timeAsDouble();
    long long startFrame = Time::frameCount();
    skeleton.state().SetAnimation(0, "idle", false);
    // After 29 frames the track stands at 29/60, about 0.483 s, just short of the key at 0.5 s;
    // the single frame that follows takes it there.
    runtime.RunFrames(29);
    EXPECT_LT(firedAt, 0) << "fired early, at frame " << firedFrame;
    runtime.RunFrames(1);
    ASSERT_GE(firedAt, 0);
    EXPECT_EQ(firedFrame - startFrame, 30);
    EXPECT_NEAR(firedAt - start, 0.5, 1e-9);
    EXPECT_FLOAT_EQ(keyTime, 0.5f);
    EXPECT_EQ(intValue, 1);
}

TEST_F(SkeletonAnimationTest, PlaysItsStartingAnimationAndReportsNameAndDuration) {
    GameObject& cub = GameObject::Create("cub");
    auto& skeleton = cub.AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton.Initialize(CubFile()));
    // These fields are only noted here: the name and duration stay empty and 0 until the first
    // frame applies them, so they must be set before it.
    skeleton.startingAnimation = "wave";
    skeleton.startingLoop = true;
    skeleton.initialSkin = "sleepy";
    EXPECT_EQ(skeleton.AnimationName(), "");
    EXPECT_EQ(skeleton.CurrentDuration(), 0);
    runtime.RunFrames(1);
    EXPECT_EQ(skeleton.AnimationName(), "wave");
    EXPECT_FLOAT_EQ(skeleton.CurrentDuration(), 0.8f);
    EXPECT_TRUE(skeleton.state().GetCurrent(0)->loop());
    EXPECT_EQ(skeleton.skeleton().skin()->name, "sleepy");
    skeleton.SetAnimationName("wave", false);  // already playing: kept
    EXPECT_TRUE(skeleton.state().GetCurrent(0)->loop());
    // Asking for another name does replace the track, unlike the repeated name above, which kept
    // the looping one although it asked for no loop.
    skeleton.SetAnimationName("idle", false);
    EXPECT_EQ(skeleton.AnimationName(), "idle");
    EXPECT_NE(skeleton.state().FindAnimation("Common/Hop"), nullptr);
}

TEST_F(SkeletonAnimationTest, GameTimeScaleAndUnscaledTime) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    auto& scaled = a.AddComponent<SkeletonAnimation>();
    auto& unscaled = b.AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(scaled.Initialize(CubFile()));
    ASSERT_TRUE(unscaled.Initialize(CubFile()));
    unscaled.unscaledTime = true;
    scaled.timeScale = 0.5f;
    runtime.RunFrames(1);
    // Both tracks begin between the same two frames, so the 60 frames that follow count in full
    // for each.
    scaled.state().SetAnimation(0, "idle", true);
    unscaled.state().SetAnimation(0, "idle", true);
    // Sixty frames are one real second. The first skeleton gets 1 x 0.5 (game) x 0.5 (its own) =
    // 0.25 s, while the second ignores the game's scale and gets the whole second.
    Time::SetTimeScale(0.5f);
    runtime.RunFrames(60);
    // Both tracks have already advanced, so putting the scale back does not alter the times read
    // below.
    Time::SetTimeScale(1);
    EXPECT_NEAR(scaled.state().GetCurrent(0)->trackTime(), 0.25, 1e-6);
    EXPECT_NEAR(unscaled.state().GetCurrent(0)->trackTime(), 1.0, 1e-6);
}

TEST_F(SkeletonAnimationTest, WorldQuadsGoThroughTheObjectsTransform) {
    GameObject& cub = GameObject::Create("cub");
    auto& skeleton = cub.AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton.Initialize(CubFile()));
    cub.transform().SetPosition({10, 20, 0});
    cub.transform().SetLocalScale({0.01f, 0.01f, 1});
    auto quads = skeleton.WorldQuads();
    // The cub has five slots, but one starts without an attachment and gives no quad. Quads follow
    // the slot order, arm first and body second, so index 1 is the body.
    ASSERT_EQ(quads.size(), 4u);
    // Body corners (-60, 0) and (60, 140) in skeleton units.
    EXPECT_NEAR(quads[1].corners[0].x, 10 - 0.6f, 1e-4);
    EXPECT_NEAR(quads[1].corners[0].y, 20, 1e-4);
    EXPECT_NEAR(quads[1].corners[2].x, 10 + 0.6f, 1e-4);
    EXPECT_NEAR(quads[1].corners[2].y, 20 + 1.4f, 1e-4);
    // Local quads leave the object's transform out, so the same corner is still at 140 units
    // rather than at 21.4.
    EXPECT_NEAR(skeleton.LocalQuads()[1].corners[2].y, 140, 1e-4);
}

// What a canvas skeleton shows is worked out once for each pose and placement: whatever changed since, the box
// is the one around its world quads, never the one kept from before.
TEST_F(SkeletonAnimationTest, TheShownBoxFollowsEveryChangeOfPoseAndPlacement) {
    GameObject& cub = GameObject::CreateUI("cub");
    auto& graphic = cub.AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(graphic.Initialize(CubFile()));
    graphic.state().SetAnimation(0, "wave", false);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes add up: each is made on top of those before it, and the box is compared after
    // each one.
    const Change changes[] = {
        {"the first pose", [] {}},
        {"the arm raised", [&] { graphic.Advance(0.3); }},
        {"moved",
         [&] {
             cub.transform().SetLocalPosition({30, -12, 0});
         }},
        {"stretched",
         [&] {
             cub.transform().SetLocalScale({0.5f, 2, 1});
         }},
        {"mirrored in the skeleton",
         [&] {
             graphic.skeleton().scaleX = -1;
             // The scale is set directly on the skeleton, so its world transforms are worked out
             // again by hand before the box is read.
             graphic.skeleton().UpdateWorldTransform();
         }},
        {"the arm hidden", [&] { EXPECT_TRUE(graphic.skeleton().SetAttachment("arm", "")); }},
    };
    SkeletonPlayer::Shown before;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const SkeletonPlayer::Shown& shown = graphic.ShownNow();
        // The limits start inside out, so the first corner replaces both of them whatever its
        // position.
        Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
        for (const PosedQuad& quad : graphic.WorldQuads())
            for (Vector2 p : quad.corners) {
                min = {std::min(min.x, p.x), std::min(min.y, p.y)};
                max = {std::max(max.x, p.x), std::max(max.y, p.y)};
            }
        EXPECT_EQ(shown.min, min);
        EXPECT_EQ(shown.max, max);
        EXPECT_GT(shown.pixelsPerUnit, 0);
        // A change that left the box where it was would let a stale box pass the two comparisons
        // above, so each step has to move it.
        EXPECT_FALSE(shown.min == before.min && shown.max == before.max) << "the change moves the box";
        before = shown;
    }
}

TEST_F(SkeletonAnimationTest, WorldAndCanvasSkeletonsAreBothFoundAsPlayers) {
    GameObject& world = GameObject::Create("cub");
    GameObject& canvas = GameObject::CreateUI("cub");
    auto& animation = world.AddComponent<SkeletonAnimation>();
    auto& graphic = canvas.AddComponent<SkeletonGraphic>();
    // The lookup is by the shared base type. The cast turns the component's address into a base
    // pointer, so that both sides have the same type.
    EXPECT_EQ(world.GetComponent<SkeletonPlayer>(), static_cast<SkeletonPlayer*>(&animation));
    EXPECT_EQ(canvas.GetComponent<SkeletonPlayer>(), static_cast<SkeletonPlayer*>(&graphic));
    // Loading through the base pointer must reach the same component, which the next lines read
    // through its own type.
    ASSERT_TRUE(canvas.GetComponent<SkeletonPlayer>()->Initialize(CubFile()));
    EXPECT_EQ(graphic.WorldQuads().size(), 4u);
    EXPECT_EQ(graphic.WorldQuads()[0].attachment->imagePath.filename(), "arm.svg");
}

TEST_F(SkeletonAnimationTest, ABadFileIsLoggedAndTheOldSkeletonStays) {
    GameObject& cub = GameObject::Create("cub");
    auto& skeleton = cub.AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(skeleton.valid());
    skeleton.state().SetAnimation(0, "idle", false);  // no data yet: logged, harmless
    ASSERT_TRUE(skeleton.Initialize(CubFile()));
    // Capturing starts after the good load, so the message found below comes from the failed one.
    LogCapture log;
    EXPECT_FALSE(skeleton.Initialize(testing::TempDir() + "/missing.json"));
    EXPECT_TRUE(log.Contains("missing.json"));
    EXPECT_TRUE(skeleton.valid());
    EXPECT_EQ(skeleton.data().name, "cub");
}

TEST_F(SkeletonAnimationTest, ClonesShareTheDataAndStartFresh) {
    GameObject& cub = GameObject::Create("cub");
    auto& skeleton = cub.AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(skeleton.Initialize(CubFile()));
    skeleton.startingAnimation = "wave";
    skeleton.skeleton().scaleX = -1;
    // By now the original is playing "wave", so an empty name on the clone shows that playback is
    // not copied, while the mirrored scale is.
    runtime.RunFrames(5);
    GameObject* copy = Instantiate(cub);
    ASSERT_TRUE(copy);
    auto* cloned = copy->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(cloned);
    // The addresses are compared: both components must refer to one data object, not to two equal
    // ones.
    EXPECT_EQ(&cloned->data(), &skeleton.data());
    EXPECT_EQ(cloned->skeleton().scaleX, -1);
    EXPECT_EQ(cloned->AnimationName(), "");
    runtime.RunFrames(1);
    EXPECT_EQ(cloned->AnimationName(), "wave");
}

TEST_F(SkeletonAnimationTest, LoadsBuiltInSkeletonsByResourcePath) {
    // The resource root is set through a static call, so the old one is kept and put back at the
    // end. The checks in between are EXPECTs, which carry on after a failure and so still reach
    // that line.
    auto previous = Resources::Root();
    Resources::SetRoot(COLOURING_FIXTURES);
    GameObject& cub = GameObject::Create("cub");
    auto& skeleton = cub.AddComponent<SkeletonAnimation>();
    // The resource path goes without the ".json" ending that the file itself has.
    EXPECT_TRUE(skeleton.InitializeFromResource("skeletal/cub/cub"));
    EXPECT_EQ(skeleton.data().name, "cub");
    EXPECT_FALSE(skeleton.InitializeFromResource("skeletal/cub/nobody"));
    Resources::SetRoot(previous);
}
