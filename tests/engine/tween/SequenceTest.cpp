/*
 * Plays sequences of tweens, callbacks and intervals on a stepped clock and checks where the
 * transform stands and which callbacks have fired. A test builds its sequence from tween:: calls,
 * runs the fixture's Runtime for some frames, then reads the transform and what the callbacks
 * recorded. The expected numbers rest on 60 frames to the second, so 30 frames are half a second.
 * Steps go in before the first frame runs, because a sequence that has started takes no more of
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

class SequenceTest : public testing::Test {
  protected:
    // Declared before t, since members initialise in order and the object behind t is to be
    // created with the runtime already up.
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    Transform& t = GameObject::Create("mover").transform();
};

TEST_F(SequenceTest, AppendedStepsRunInTurnAndTheCallbackFiresOnce) {
    std::vector<std::string> events;
    Sequence seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear));
    seq.AppendCallback([&] { events.push_back("middle"); });
    seq.Append(tween::LocalMoveX(t, 0, 0.5f).SetEase(Ease::Linear));
    seq.OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    runtime.RunFrames(15);
    EXPECT_NEAR(t.localPosition().x, 5, 1e-3);
    EXPECT_TRUE(events.empty());
    // 31 frames in total: the callback sits at frame 30, and the move back has run one of its 30
    // frames, which gives 10 - 10/30.
    runtime.RunFrames(16);
    EXPECT_EQ(events, std::vector<std::string>{"middle"});
    EXPECT_NEAR(t.localPosition().x, 10 - 10.0f / 30, 1e-3) << "the second step starts from where the first ended";
    runtime.RunFrames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "done"}));
    EXPECT_NEAR(t.localPosition().x, 0, 1e-4);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndIntervals) {
    Transform& u = GameObject::Create("other").transform();
    std::vector<std::pair<std::string, long long>> events;
    auto note = [&](std::string what) { return [&events, what] { events.emplace_back(what, Time::frameCount()); }; };
    Sequence seq = tween::NewSequence();
    seq.AppendInterval(0.25f);
    seq.Append(tween::LocalMoveY(t, 15, 0.25f).SetEase(Ease::Linear).OnComplete(note("rise")));
    // Join starts with the step appended last, so the scale runs from 0.25 s to 0.75 s and ends at
    // frame 45, after the rise it was joined to.
    seq.Join(tween::Scale(t, 1.25f, 0.5f).SetEase(Ease::Linear).OnComplete(note("grow")));
    // Insert places a step at an absolute time and pushes nothing back: 0.1 s from the start is
    // frame 6.
    seq.Insert(0, tween::LocalMoveX(u, 3, 0.1f).OnComplete(note("early")));
    seq.InsertCallback(0.5f, note("half"));
    // This gap follows the latest end so far, 0.75 s from the joined scale and not 0.5 s from the
    // rise, which brings the length to 1 s.
    seq.AppendInterval(0.25f);
    seq.OnComplete(note("end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    runtime.RunFor(1.05);
    auto frameOf = [&](const std::string& what) {
        for (auto& [name, frame] : events)
            if (name == what)
                return frame;
        // No frame has this number, so a callback that never fired fails its comparison.
        return -1LL;
    };
    EXPECT_EQ(frameOf("early"), 6);
    EXPECT_EQ(frameOf("rise"), 30);
    EXPECT_EQ(frameOf("half"), 30);
    EXPECT_EQ(frameOf("grow"), 45);
    EXPECT_EQ(frameOf("end"), 60);
    EXPECT_EQ(events.size(), 5u);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.25f);
    EXPECT_EQ(u.localPosition().x, 3);
}

TEST_F(SequenceTest, PrependMovesTheRestLater) {
    std::vector<float> xs;
    Sequence seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear));
    seq.Prepend(tween::LocalMoveY(t, 5, 0.5f).SetEase(Ease::Linear));
    // The prepended move fills the first 30 frames and shifts the x move to 0.5 s, so x has not
    // moved at all yet.
    runtime.RunFrames(30);
    EXPECT_EQ(t.localPosition().x, 0);
    EXPECT_NEAR(t.localPosition().y, 5, 1e-4);
    runtime.RunFrames(30);
    EXPECT_NEAR(t.localPosition().x, 10, 1e-4);
}

TEST_F(SequenceTest, YoyoSequenceReturnsToItsStart) {
    int calls = 0;
    Sequence seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(t, 4, 0.25f).SetEase(Ease::Linear));
    seq.AppendCallback([&] { ++calls; });
    seq.Append(tween::LocalMoveY(t, 4, 0.25f).SetEase(Ease::Linear));
    // The second loop plays the 30 frames backwards: y is undone first, then x, and the callback
    // at 0.25 s is crossed at frame 15 and again at frame 45.
    seq.SetLoops(2, LoopType::Yoyo);
    runtime.RunFrames(30);
    EXPECT_EQ(t.localPosition(), Vector3(4, 4, 0));
    runtime.RunFrames(15);
    EXPECT_NEAR(t.localPosition().y, 0, 1e-4);
    EXPECT_NEAR(t.localPosition().x, 4, 1e-4);
    runtime.RunFrames(15);
    EXPECT_NEAR(t.localPosition().x, 0, 1e-4);
    EXPECT_EQ(calls, 2) << "passed once each way";
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStart) {
    int calls = 0;
    Sequence seq = tween::NewSequence();
    seq.AppendCallback([&] { ++calls; });
    seq.Append(tween::LocalMoveX(t, 6, 0.5f).SetEase(Ease::Linear));
    seq.SetLoops(3);
    // One and a half loops of 30 frames: the callback at time zero has fired at the start of both,
    // and x is half way to 6 again.
    runtime.RunFrames(45);
    EXPECT_NEAR(t.localPosition().x, 3, 1e-3);
    EXPECT_EQ(calls, 2);
    runtime.RunFrames(45);
    EXPECT_NEAR(t.localPosition().x, 6, 1e-4);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, NestedSequencesAndKillWithComplete) {
    std::vector<std::string> events;
    Sequence inner = tween::NewSequence();
    inner.Append(tween::LocalMoveX(t, 2, 0.5f));
    inner.AppendCallback([&] { events.push_back("inner"); });
    Sequence outer = tween::NewSequence();
    outer.Append(inner);
    outer.Append(tween::LocalMoveY(t, 2, 0.5f));
    outer.AppendCallback([&] { events.push_back("outer"); });
    runtime.RunFrames(10);
    // Killed a third of the way into the inner move. Completing has to finish the nested sequence
    // too and fire the callbacks not yet reached, in timeline order.
    outer.Kill(true);
    EXPECT_EQ(t.localPosition(), Vector3(2, 2, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(SequenceTest, AStartedSequenceRefusesNewSteps) {
    Sequence seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(t, 2, 0.5f));
    runtime.RunFrames(1);
    // At 0.1 s it is over within the 10 frames below. Queued behind the half-second move it would
    // not have begun by then.
    Tween late = tween::LocalMoveY(t, 2, 0.1f);
    seq.Append(late);
    runtime.RunFrames(10);
    EXPECT_NEAR(t.localPosition().y, 2, 1e-4) << "the refused tween plays on its own";
}

TEST_F(SequenceTest, DestroyedStepTargetIsSkipped) {
    GameObject& doomed = GameObject::Create("doomed");
    int calls = 0;
    Sequence seq = tween::NewSequence();
    seq.Append(tween::Scale(doomed.transform(), 2.0f, 0.5f));
    seq.Append(tween::LocalMoveX(t, 1, 0.5f));
    seq.AppendCallback([&] { ++calls; });
    runtime.RunFrames(5);
    DestroyImmediate(&doomed);
    // 65 frames in all cover both half-second steps, so the callback at the end is due even though
    // the first step lost its target at frame 5.
    runtime.RunFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-4);
}

}  // namespace
}  // namespace engine
