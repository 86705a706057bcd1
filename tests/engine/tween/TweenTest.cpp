/*
 * Checks single tweens: the values they write at given frames, their loops, delays and time
 * scales, and how they end when completed, killed or left without a target. A test starts tweens
 * through the tween:: functions, which return a handle for chaining settings and callbacks, then
 * steps the Runtime and reads the target back. No call is needed to start a tween; running frames
 * moves it. TweenManager is reached through one shared instance, which some tests ask for the
 * number of tweens still active. Frame counts assume 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

// A stand-in widget with a colour, a group alpha, a fill and a scroll position.
class FakeWidget : public Component, public ColorTarget, public AlphaTarget, public FillTarget, public ScrollTarget {
  public:
    Color color = Color::white();
    float alpha = 1;
    float fill = 0;
    // Scrolling starts at y = 1, so a tween down to 0 passes 0.5 half way.
    Vector2 scroll{0, 1};
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    float tweenAlpha() const override { return alpha; }
    void SetTweenAlpha(float a) override { alpha = a; }
    float tweenFillAmount() const override { return fill; }
    void SetTweenFillAmount(float f) override { fill = f; }
    Vector2 tweenScrollPosition() const override { return scroll; }
    void SetTweenScrollPosition(Vector2 p) override { scroll = p; }
};

class TweenTest : public testing::Test {
  protected:
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    GameObject& object = GameObject::Create("mover");
    // Taken from object, so it has to stay declared after it.
    Transform& t = object.transform();
};

TEST_F(TweenTest, OutBackScaleOvershootsThenSettles) {
    tween::Scale(t, 2.0f, 1.0f).SetEase(Ease::OutBack);
    runtime.RunFrames(15);  // 0.25 s
    // The curve is 1 + 2.70158(p - 1)^3 + 1.70158(p - 1)^2. At p = 0.25 that is 0.81741, added to
    // the starting scale of 1; at p = 0.5 it is 1.08770, already beyond the end.
    EXPECT_NEAR(t.localScale().x, 1.81741f, 1e-3);
    runtime.RunFrames(15);  // 0.5 s: past the end value
    EXPECT_NEAR(t.localScale().x, 2.08770f, 1e-3);
    EXPECT_NEAR(t.localScale().y, 2.08770f, 1e-3);
    runtime.RunFrames(30);  // 1 s
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
    EXPECT_EQ(tween::KillTarget(t), 0);  // completed and gone
}

TEST_F(TweenTest, KillKeepsTheCurrentValueOrCompletes) {
    struct Case {
        bool complete;
        float expectedX;
        int completions;
    };
    // The tween is killed half way, at x = 5. A plain kill leaves it there without a completion,
    // while a completing kill jumps to 10 and reports one; the kill callback is expected once in
    // both cases.
    for (Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        // The cases share the fixture's transform, so the position is put back before the next
        // tween reads its start from it.
        t.SetLocalPosition({});
        int completions = 0, kills = 0;
        Tween tw = tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        tw.OnKill([&] { ++kills; });
        runtime.RunFrames(30);
        tw.Kill(c.complete);
        EXPECT_NEAR(t.localPosition().x, c.expectedX, 1e-3);
        runtime.RunFrames(30);
        EXPECT_NEAR(t.localPosition().x, c.expectedX, 1e-3) << "nothing moves after the kill";
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        float midway;  // after the first loop and a half
        float end;
    };
    // A loop takes 30 frames, so 45 frames are one and a half. Restart is at 5 on its way up
    // again, Yoyo at 5 on its way back, and Incremental at 15 because its second loop adds to the
    // first.
    for (Case c : {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        t.SetLocalPosition({});
        int steps = 0;
        Tween tw =
            tween::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        runtime.RunFrames(30);
        // On the boundary frame Restart has already gone back to 0 for its next loop, while the
        // other two types stand at 10 whichever loop the frame is counted to.
        EXPECT_NEAR(t.localPosition().x, c.type == LoopType::Restart ? 0 : 10, 1e-3) << "at the loop boundary";
        runtime.RunFrames(15);
        EXPECT_NEAR(t.localPosition().x, c.midway, 1e-3);
        runtime.RunFrames(15);
        EXPECT_NEAR(t.localPosition().x, c.end, 1e-3);
        // The end of the last loop counts as a step as well.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsReturningToItsStart) {
    t.SetLocalPosition({2, 0, 0});
    // A loop count of -1 never runs out. One loop is one way, 15 frames, so the five rounds below
    // make ten completed loops.
    Tween tw = tween::LocalMoveX(t, 4, 0.25f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    for (int round = 0; round < 5; ++round) {
        runtime.RunFrames(15);
        EXPECT_NEAR(t.localPosition().x, 4, 1e-3);
        runtime.RunFrames(15);
        EXPECT_NEAR(t.localPosition().x, 2, 1e-3);
    }
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(tw.CompletedLoops(), 10);
}

TEST_F(TweenTest, DelayStartAndSpeed) {
    std::vector<long long> startFrames;
    // Double speed halves both parts: the 0.5 s delay takes 15 frames and the 1 s move takes 30,
    // so the start falls on frame 15.
    tween::LocalMoveY(t, 6, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetSpeed(2).OnStart([&] {
        startFrames.push_back(Time::frameCount());
    });
    runtime.RunFrames(14);  // the delay runs at double speed too: 0.25 s of frames
    EXPECT_TRUE(startFrames.empty());
    EXPECT_EQ(t.localPosition().y, 0);
    runtime.RunFrames(1);
    ASSERT_EQ(startFrames.size(), 1u);
    runtime.RunFrames(15);  // 0.25 s later at double speed: half way
    EXPECT_NEAR(t.localPosition().y, 3, 1e-3);
    runtime.RunFrames(60);
    EXPECT_NEAR(t.localPosition().y, 6, 1e-4);
    EXPECT_EQ(startFrames.size(), 1u);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    GameObject& other = GameObject::Create("other");
    tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    tween::LocalMoveX(other.transform(), 10, 1).SetEase(Ease::Linear).SetRealTime();
    // Game time stands still from here while frames go on, so the tween set to real time alone
    // advances, by half a second in 30 frames.
    Time::SetTimeScale(0);
    runtime.RunFrames(30);
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_NEAR(other.transform().localPosition().x, 5, 1e-3);
    // The scale is set through a static function, not on an object of this test, so it is put back
    // before leaving.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, ManagerTimeScaleSpeedsEveryTween) {
    TweenManager::Instance().SetTimeScale(4);
    tween::LocalMoveX(t, 8, 1).SetEase(Ease::Linear);
    // Four times 0.1 s is 0.4 of the one-second move, and 0.4 of 8 is 3.2.
    runtime.RunFrames(6);  // 0.1 s game time
    EXPECT_NEAR(t.localPosition().x, 3.2f, 1e-3);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    // Set up before the tween exists, so that a line logged at any point of its life would be
    // caught.
    LogCapture log;
    bool completed = false;
    Tween tw = tween::Scale(t, 3.0f, 0.5f).OnComplete([&] { completed = true; });
    runtime.RunFrames(5);
    // The tween still holds this transform with 25 of its 30 frames to go. It has to drop out by
    // itself, without a completion and without a log line.
    DestroyImmediate(&object);
    runtime.RunFrames(60);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TweenTest, KillByIdAndByTarget) {
    GameObject& other = GameObject::Create("other");
    // Four tweens over two objects: the id is shared across both, and the two scales carry none.
    // The kills below must take 2, then 1, then 1, leaving none active.
    tween::LocalMoveX(t, 1, 1).SetId("slide");
    tween::Scale(t, 2.0f, 1);
    tween::LocalMoveX(other.transform(), 1, 1).SetId("slide");
    tween::Scale(other.transform(), 2.0f, 1);
    runtime.RunFrames(2);
    EXPECT_TRUE(tween::IsTweeningId("slide"));
    EXPECT_EQ(tween::KillId("slide"), 2);
    EXPECT_FALSE(tween::IsTweeningId("slide"));
    EXPECT_TRUE(tween::IsTweening(t));
    // With the id gone, the scale is the last tween on t; completing it writes the end value at
    // once, with no frame run in between.
    EXPECT_EQ(tween::KillTarget(t, true), 1);
    EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
    EXPECT_EQ(tween::KillObject(other), 1);
    EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(TweenTest, SnappingRoundsEveryValue) {
    RectTransform& rect = *GameObject::CreateUI("panel").rectTransform();
    std::vector<float> seen;
    // The last argument turns snapping on. The callback reads the rect itself, so the list holds
    // what was written to it and not the raw tween value.
    tween::AnchorPosX(rect, 10, 1, true).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(rect.anchoredPosition().x);
    });
    runtime.RunFrames(60);
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(seen.empty());
    for (float x : seen)
        EXPECT_EQ(x, std::round(x));
    EXPECT_EQ(rect.anchoredPosition().x, 10);
}

TEST_F(TweenTest, AnchoredPositionAxesAndDepth) {
    RectTransform& rect = *GameObject::CreateUI("panel").rectTransform();
    rect.SetAnchoredPosition({4, 8});
    // A single-axis tween has to leave the other axis alone: x keeps its 4.
    tween::AnchorPosY(rect, -1500, 0.4f).SetEase(Ease::Linear);
    runtime.RunFor(0.4);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(4, -1500));
    tween::AnchorPos3D(rect, {0, -322, 5}, 0.4f);
    runtime.RunFor(0.4);
    EXPECT_EQ(rect.anchoredPosition3D(), Vector3(0, -322, 5));
}

TEST_F(TweenTest, RelativeAndFrom) {
    t.SetLocalPosition({1, 0, 0});
    // Relative means the given value is added to the start: (1, 0, 0) + (2, 3, 0) ends at (3, 3,
    // 0).
    tween::LocalMove(t, {2, 3, 0}, 0.5f).SetRelative();
    runtime.RunFor(0.5);
    EXPECT_EQ(t.localPosition(), Vector3(3, 3, 0));
    // From swaps the ends: the given 0 becomes the start, and the scale the object had, 1, becomes
    // the goal.
    tween::Scale(t, 0.0f, 0.5f).From().SetEase(Ease::Linear);
    EXPECT_EQ(t.localScale(), Vector3(0, 0, 0)) << "a from-tween jumps to its start at once";
    runtime.RunFrames(15);
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-3);
    runtime.RunFrames(15);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessAskedToSpin) {
    t.SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees up through 360, so the half-way angle is 0.
    tween::LocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    runtime.RunFrames(30);
    float z = t.localEulerAngles().z;
    // Rounding may leave the angle a hair above 0 or a hair below 360; both are the same
    // direction, so either is accepted.
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
    runtime.RunFrames(30);
    EXPECT_NEAR(t.localEulerAngles().z, 10, 1e-3);

    t.SetLocalEulerAngles({});
    float highest = 0;
    tween::LocalRotate(t, {0, 0, 270}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t.localEulerAngles().z);
    });
    runtime.RunFrames(60);
    EXPECT_GT(highest, 180.0f) << "went the long way round";
    EXPECT_NEAR(t.localEulerAngles().z, 270, 1e-2);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    t.SetLocalPosition({5, 5, 0});
    float furthest = 0;
    tween::PunchScale(t, {0.2f, 0.2f, 0}, 0.3f, 4).OnUpdate([&] { furthest = std::max(furthest, t.localScale().x); });
    tween::ShakePosition(t, 0.5f, {10, 10, 0});
    // After 10 frames both are running. The punch lasts 18 frames and the shake 30, so the 40
    // reached below are past the end of both.
    runtime.RunFrames(10);
    EXPECT_NE(t.localPosition(), Vector3(5, 5, 0));
    runtime.RunFrames(30);
    EXPECT_GT(furthest, 1.1f);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(t.localPosition().x, 5, 1e-4);
    EXPECT_NEAR(t.localPosition().y, 5, 1e-4);
}

TEST_F(TweenTest, WidgetTweensThroughTheirInterfaces) {
    FakeWidget& w = object.AddComponent<FakeWidget>();
    // The widget is both a colour target and an alpha target, and Fade works on either. The type
    // of the reference picks which alpha is faded, so both fades can run side by side.
    ColorTarget& colored = w;
    AlphaTarget& group = w;
    tween::Fade(colored, 0, 0.5f).SetEase(Ease::Linear);
    tween::Fade(group, 0.2f, 0.5f).SetEase(Ease::Linear);
    tween::FillAmount(w, 1, 0.5f).SetEase(Ease::Linear);
    tween::ScrollVertical(w, 0, 0.5f).SetEase(Ease::Linear);
    runtime.RunFrames(15);
    EXPECT_NEAR(w.color.a, 0.5f, 1e-3);
    EXPECT_EQ(w.color.r, 1);
    // Half way from 1 to 0.2.
    EXPECT_NEAR(w.alpha, 0.6f, 1e-3);
    EXPECT_NEAR(w.fill, 0.5f, 1e-3);
    EXPECT_NEAR(w.scroll.y, 0.5f, 1e-3);
    EXPECT_TRUE(tween::IsTweening(w)) << "a widget's tweens are found through the widget itself";
    // With several base classes the address of this reference need not equal the widget's own, so
    // the lookup has to lead from the interface back to the object.
    EXPECT_TRUE(tween::IsTweening(colored)) << "...whichever interface the caller holds";
    runtime.RunFrames(15);
    // The fade has finished, so this starts from white with alpha 0. Half way, green has dropped
    // to 0.5 while alpha has climbed to 0.5.
    tween::ColorTo(w, Color(1, 0, 0, 1), 0.5f).SetEase(Ease::Linear);
    runtime.RunFrames(15);
    EXPECT_NEAR(w.color.g, 0.5f, 1e-3);
    EXPECT_NEAR(w.color.a, 0.5f, 1e-3);
    // The four earlier tweens ended after 30 frames, which leaves the colour tween to be killed.
    EXPECT_EQ(tween::KillObject(object), 1);
}

TEST_F(TweenTest, ValueTweenWithCustomCurve) {
    std::vector<float> values;
    AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});  // up and back down
    tween::Value(0, 10, 1, [&](float v) { values.push_back(v); }).SetEase(curve);
    runtime.RunFrames(60);
    // One call a frame and none at creation. Index 29 is therefore frame 30, the curve's peak at
    // 0.5 s, and the last value is 0 because this curve ends at 0 and not at 1.
    ASSERT_EQ(values.size(), 60u);
    EXPECT_NEAR(values[29], 10, 1e-3);
    EXPECT_NEAR(values.back(), 0, 1e-3);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    tween::DelayedCall(0.5f, [&] { ++calls; });
    // One frame short of the half second.
    runtime.RunFrames(29);
    EXPECT_EQ(calls, 0);
    runtime.RunFrames(31);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PausedTweenWaitsAndRestartReplays) {
    // Without auto-kill the finished tween stays active, which is what lets Restart be called on
    // it further down.
    Tween tw = tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetAutoKill(false);
    runtime.RunFrames(30);
    tw.Pause();
    // These frames must not count: 30 before the pause and 30 after it make up the full second.
    runtime.RunFrames(30);
    EXPECT_NEAR(t.localPosition().x, 5, 1e-3);
    tw.Play();
    runtime.RunFrames(30);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_TRUE(tw.IsActive()) << "kept without auto-kill";
    // Restart writes the start value straight away, before another frame runs.
    tw.Restart();
    EXPECT_EQ(t.localPosition().x, 0);
    runtime.RunFrames(15);
    EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-3);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    int second = 0;
    Tween first = tween::LocalMoveX(t, 1, 0.1f);
    // The tween kills itself and adds another from inside its own update. A second call of this
    // callback would create a second y move, so the count of 1 also shows that the killed tween
    // was not updated again.
    first.OnUpdate([&] {
        first.Kill();
        tween::LocalMoveY(t, 1, 0.1f).OnComplete([&] { ++second; });
    });
    runtime.RunFrames(20);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(first.IsActive());
}

}  // namespace
}  // namespace engine
