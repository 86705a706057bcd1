/*
 * Checks the playback rules of an animation state: the order of its callbacks, looping, queues,
 * time scales, entry lifetime and the mixing of tracks into a skeleton. Tests set or queue
 * animations on a numbered track, then advance time in fixed steps and look at the recorded lines
 * or the current entry. Callbacks are raised from inside SetAnimation, the clearing calls and
 * Update, so several tests change the state from within a callback. Poses reach a skeleton through
 * a separate Apply, after the Update that moved the time.
 */
#include "engine/skeletal/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletalFixture.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Durations turn into step counts at 60 a second: 0.6 s is 36 steps, 0.8 s is 48 and 1 s is 60.
constexpr double kStep = 1.0 / 60.0;

// Records every callback of a state as "kind:animation" lines.
class Recorder {
  public:
    // The subscriptions capture this, so a recorder must stay at one address while the state can
    // still call it. Create it before setting an animation, or the start line is missed.
    explicit Recorder(AnimationState& state) {
        auto add = [&](Event<TrackEntry&>& event, std::string kind) {
            // The kind is captured by value because add's parameter is gone by the time the event
            // fires.
            event.Subscribe([this, kind](TrackEntry& e) { lines.push_back(kind + ":" + e.animationName()); });
        };
        add(state.onStart, "start");
        add(state.onInterrupt, "interrupt");
        add(state.onEnd, "end");
        add(state.onComplete, "complete");
        add(state.onDispose, "dispose");
        state.onEvent.Subscribe([this](TrackEntry& e, const SkeletonEvent& ev) {
            lines.push_back("event:" + e.animationName() + ":" + ev.name());
        });
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    std::vector<std::string> lines;
};

// Makes separate updates rather than one long one, so that a test can stop exactly one step before
// or after a change.
void Step(AnimationState& state, int frames) {
    for (int i = 0; i < frames; ++i)
        state.Update(kStep);
}

}  // namespace

TEST(AnimationState, CompleteFiresOncePerLoop) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    ASSERT_TRUE(state.SetAnimation(0, "idle", true));  // 1 s long
    // 59 steps are one short of the 1 s loop, and the next step completes it. The pair pins the
    // completion to its exact step.
    Step(state, 59);
    EXPECT_EQ(rec.Count("complete:idle"), 0);
    Step(state, 1);
    EXPECT_EQ(rec.Count("complete:idle"), 1);
    Step(state, 120);
    EXPECT_EQ(rec.Count("complete:idle"), 3);
    // After 3 s the key has been passed at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(rec.Count("event:idle:step"), 3);  // the 0.5 s key, once a loop
    EXPECT_EQ(rec.Count("end:idle"), 0);
    // One long step spanning two loops reports both.
    state.Update(2.0);
    EXPECT_EQ(rec.Count("complete:idle"), 5);
    // A looping entry counts as complete once it has finished its first loop, even though it plays
    // on.
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
}

TEST(AnimationState, ANonLoopingEntryCompletesOnceAndHoldsItsEnd) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    state.SetAnimation(0, "wave", false);  // 0.8 s
    // 200 steps are over 3 s, four times the length, so a repeated completion would show. The
    // finished entry stays current instead of emptying the track.
    Step(state, 200);
    EXPECT_EQ(rec.Count("complete:wave"), 1);
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "wave");
    // Compared with 0.8f, not 0.8: the float widened to double differs from the double 0.8 by more
    // than this check allows.
    EXPECT_DOUBLE_EQ(state.GetCurrent(0)->animationTime(), 0.8f);
}

TEST(AnimationState, ReplacingInterruptsAndClearingDoesNot) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    state.SetAnimation(0, "idle", true);
    Step(state, 10);
    state.SetAnimation(0, "wave", false);
    // The old entry is interrupted, ended and disposed before the new one reports its start.
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"start:idle", "interrupt:idle", "end:idle", "dispose:idle", "start:wave"}));
    rec.lines.clear();
    Step(state, 1);  // the wave's key at 0
    state.ClearTracks();
    // Clearing gives end and dispose but no interrupt, which is kept for an entry that another one
    // replaces.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"event:wave:Lion_Lipsing", "end:wave", "dispose:wave"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    rec.lines.clear();
    state.SetAnimation(0, "idle", false);
    // No update has run since the set, yet the entry still gets its end: the start was already
    // raised by SetAnimation.
    state.ClearTrack(0);
    EXPECT_EQ(rec.Count("interrupt:idle"), 0);
    EXPECT_EQ(rec.Count("end:idle"), 1);
}

TEST(AnimationState, EntryCallbacksRunBeforeTheStateCallbacks) {
    AnimationState state(LoadCub());
    std::vector<std::string> order;
    state.onComplete.Subscribe([&](TrackEntry&) { order.push_back("state"); });
    TrackEntry* entry = state.SetAnimation(0, "wave", false);
    entry->onComplete.Subscribe([&](TrackEntry&) { order.push_back("entry"); });
    Step(state, 60);
    EXPECT_EQ(order, (std::vector<std::string>{"entry", "state"}));
}

TEST(AnimationState, EventKeysAtTheEndComeBeforeCompleteAndKeysAtZeroOnTheFirstStep) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    state.SetAnimation(0, "wave", true);
    EXPECT_EQ(rec.Count("event:wave:Lion_Lipsing"), 0);  // raised by the first step, not by the set
    Step(state, 1);
    EXPECT_EQ(rec.Count("event:wave:Lion_Lipsing"), 1);
    // With the step above this makes 48, exactly 0.8 s. That one step closes the first loop and
    // opens the second, so complete comes first and the key at 0 follows it.
    Step(state, 47);  // 0.8 s: the next loop's key at 0 follows the first complete
    EXPECT_EQ(rec.lines.back(), "event:wave:Lion_Lipsing");
    EXPECT_EQ(rec.lines[rec.lines.size() - 2], "complete:wave");
    rec.lines.clear();
    state.SetAnimation(0, "Common/Hop", false);  // "land" at its very end, 0.6 s
    Step(state, 36);
    // A key on the last frame is raised before the completion in the same step. The wave's own
    // three lines come first because the set replaced it.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"interrupt:wave", "end:wave", "dispose:wave", "start:Common/Hop",
                                                   "event:Common/Hop:land", "complete:Common/Hop"}));
}

TEST(AnimationState, ACompleteCallbackMaySetTheNextAnimation) {
    // A chain as a character's completion rules run it: wave -> idle -> wave ... and the state stays sound.
    AnimationState state(LoadCub());
    Recorder rec(state);
    int completes = 0;
    state.onComplete.Subscribe([&](TrackEntry& e) {
        ++completes;
        // This replaces the entry whose completion is being reported. The name is read as an
        // argument, before the call can dispose of e.
        state.SetAnimation(0, e.animationName() == "wave" ? "idle" : "wave", false);
    });
    state.SetAnimation(0, "wave", false);
    Step(state, 48);  // wave completes at 0.8 s
    ASSERT_EQ(completes, 1);
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    EXPECT_DOUBLE_EQ(state.GetCurrent(0)->trackTime(), 0);  // set inside the update: starts with the next one
    // One second plays idle through, and its completion brings the wave back. The counts below
    // show that the swaps inside the callback lost and doubled nothing.
    Step(state, 60);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "wave");
    EXPECT_EQ(rec.Count("end:wave"), 1);
    EXPECT_EQ(rec.Count("end:idle"), 1);
    EXPECT_EQ(rec.Count("start:wave"), 2);
    EXPECT_EQ(rec.Count("complete:idle"), 1);
    EXPECT_EQ(rec.Count("event:idle:step"), 1);
    // Clearing first and then setting, as room characters do, works from inside the callback too.
    auto id = state.onComplete.Subscribe([&](TrackEntry&) {
        state.ClearTracks();
        state.SetAnimation(0, "Pose", false);
    });
    Step(state, 48);
    state.onComplete.Unsubscribe(id);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Pose");
}

TEST(AnimationState, AStartCallbackReplacingItsOwnEntryLeavesTheNewOnePlaying) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    bool once = false;
    // The replacement happens while the outer SetAnimation is still raising the start of its own
    // entry.
    state.onStart.Subscribe([&](TrackEntry& e) {
        if (e.animationName() == "wave" && !once) {
            once = true;
            state.SetAnimation(0, "idle", true);
        }
    });
    // The wave's entry is disposed before the call returns, so null comes back instead of a
    // pointer to a dead entry. Callers have to check the result even for a known animation.
    EXPECT_EQ(state.SetAnimation(0, "wave", false), nullptr);  // already replaced when the call returns
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    // The wave goes through its full set of notices before idle starts, though the calls are
    // nested.
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"start:wave", "interrupt:wave", "end:wave", "dispose:wave", "start:idle"}));
}

TEST(AnimationState, QueuedAnimationsFollowTheirDelays) {
    struct Case {
        const char* name;
        bool firstLoops;
        float delay;
        int framesBeforeSwitch;  // frames after which the queued entry has started
    };
    // A delay of 0 or less counts from the end of the entry before, or of its loop: 0.8 - 0.3 =
    // 0.5 s, 30 steps. A positive one counts from that entry's start: 0.25 s is 15 steps, well
    // before the wave ends.
    const Case cases[] = {
        {"after a one-shot", false, 0, 48},  // wave is 0.8 s
        {"after one loop", true, 0, 48},
        {"overlapping the end", false, -0.3f, 30},  // 0.8 - 0.3
        {"fixed delay", true, 0.25f, 15},
    };
    for (const Case& c : cases) {
        AnimationState state(LoadCub());
        state.SetAnimation(0, "wave", c.firstLoops);
        TrackEntry* next = state.AddAnimation(0, "idle", true, c.delay);
        ASSERT_TRUE(next) << c.name;
        // Stops one step early to show that the wave is still playing, then takes the step that
        // switches.
        Step(state, c.framesBeforeSwitch - 1);
        EXPECT_EQ(state.GetCurrent(0)->animationName(), "wave") << c.name;
        Step(state, 1);
        EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle") << c.name;
        // The queued entry begins at time 0 on the step of the switch and does not inherit the
        // time of the entry before.
        EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0, 1e-6) << c.name;
    }
}

TEST(AnimationState, QueuedChainsAndEmptyTracks) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    // On an empty track an add without delay starts at once.
    state.AddAnimation(0, "Common/Hop", false, 0);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Common/Hop");
    state.AddAnimation(0, "wave", false, 0);
    state.AddAnimation(0, "idle", true, 0);
    // The hop takes 36 steps and the wave 48; the extra step puts the check safely inside idle.
    Step(state, 36 + 48 + 1);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(rec.Count("interrupt:Common/Hop"), 1);  // replaced by the queue
    EXPECT_EQ(rec.Count("complete:Common/Hop"), 1);
    EXPECT_EQ(rec.Count("complete:wave"), 1);
    // Setting drops what was queued: it is disposed without ever starting.
    state.AddAnimation(0, "wave", false, 0);
    state.SetAnimation(0, "Pose", false);
    // One dispose is from the wave that played, the other from the queued wave that was dropped.
    // The start count stays at 1.
    EXPECT_EQ(rec.Count("dispose:wave"), 2);
    EXPECT_EQ(rec.Count("start:wave"), 1);
    // On an empty track with a delay the entry waits.
    AnimationState later(LoadCub());
    later.AddAnimation(1, "wave", false, 0.5f);
    EXPECT_EQ(later.GetCurrent(1), nullptr);
    // The delay of 0.5 s is 30 steps, so after 29 the track is still empty and the next step
    // starts the entry.
    Step(later, 29);
    EXPECT_EQ(later.GetCurrent(1), nullptr);
    Step(later, 1);
    ASSERT_TRUE(later.GetCurrent(1));
    // The count follows the highest track index in use, so using track 1 alone gives 2, and track
    // 0 reads as empty.
    EXPECT_EQ(later.trackCount(), 2);
    EXPECT_EQ(later.GetCurrent(0), nullptr);
}

TEST(AnimationState, TimeScalesSpeedUpTracksAndEntries) {
    AnimationState state(LoadCub());
    Recorder rec(state);
    state.SetTimeScale(2);
    state.SetAnimation(0, "idle", true);
    // At double speed 30 steps cover the full second of idle.
    Step(state, 30);
    EXPECT_EQ(rec.Count("complete:idle"), 1);
    // The two scales multiply, 2 * 0.5 = 1, so the next loop takes 60 steps again. The check at 59
    // proves the slowdown took effect.
    state.GetCurrent(0)->SetTimeScale(0.5f);  // back to real speed
    Step(state, 59);
    EXPECT_EQ(rec.Count("complete:idle"), 1);
    Step(state, 1);
    EXPECT_EQ(rec.Count("complete:idle"), 2);
}

TEST(AnimationState, UnknownAnimationsAreLoggedAndChangeNothing) {
    AnimationState state(LoadCub());
    state.SetAnimation(0, "idle", true);
    LogCapture log;
    // An unknown name or a negative track is refused with null before anything is replaced, so
    // idle plays on.
    EXPECT_EQ(state.SetAnimation(0, "Dance_Loop", false), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Dance_Loop", false, 0), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "idle", false), nullptr);
    EXPECT_TRUE(log.Contains("has no animation Dance_Loop"));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    // Asking for a track that was not used gives null and is not an error.
    EXPECT_EQ(state.GetCurrent(7), nullptr);
    state.ClearTrack(7);  // nothing there: no effect
}

TEST(AnimationState, HandlesToEntriesReadAsGoneOnceDisposed) {
    AnimationState state(LoadCub());
    Ref<TrackEntry> first = state.SetAnimation(0, "idle", true);
    EXPECT_TRUE(first);
    EXPECT_TRUE(first->playing());
    state.SetAnimation(0, "wave", false);
    // Replacing the entry disposed of it, and the handle turns false by itself. A raw pointer kept
    // across the set would dangle.
    EXPECT_FALSE(first);
    Ref<TrackEntry> second = state.GetCurrent(0);
    {
        AnimationState other(LoadCub());
        Ref<TrackEntry> inner = other.SetAnimation(0, "idle", true);
        EXPECT_TRUE(inner);
        // The handle now refers to an entry of the inner state, so what happens to the outer
        // state's wave no longer affects it.
        second = inner;
    }
    EXPECT_FALSE(second);  // the state went away
}

TEST(AnimationState, StoppedAnimationsGiveBackWhatTheyKeyed) {
    auto data = LoadCub();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "Pose", false);
    // A step of zero length brings the entry to time 0, and Apply then writes that pose to the
    // skeleton.
    state.Update(0);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 45);
    EXPECT_EQ(skeleton.FindSlot("eyes")->attachment->name, "eyes_closed");
    skeleton.FindBone("body")->x = 5;  // code moves a bone no animation keys
    state.SetAnimation(0, "idle", true);
    state.Update(0.25);
    state.Apply(skeleton);
    // Pose turned the arm to 45 and idle does not key it, so Apply returns it to the setup
    // rotation instead of leaving it where Pose put it.
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, -30);  // back to setup
    EXPECT_EQ(skeleton.FindSlot("eyes")->attachment->name, "eyes");
    EXPECT_NEAR(skeleton.FindBone("head")->rotation, 3, 1e-4);
    // No animation keyed the body, so resetting stopped animations leaves the value set by code in
    // place. A full reset to the setup pose would wipe it.
    EXPECT_FLOAT_EQ(skeleton.FindBone("body")->x, 5);  // untouched
    state.ClearTracks();
    // Clearing the tracks does not touch the skeleton by itself; the next Apply gives the head
    // back.
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("head")->rotation, 0);
}

TEST(AnimationState, AHigherTrackCoversTheLowerOneByItsAlpha) {
    auto data = LoadCub();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "idle", true);
    TrackEntry* pose = state.SetAnimation(1, "Pose", false);
    pose->SetAlpha(0.5f);
    state.Update(0.5);  // idle head at 6, pose head at -10
    for (int i = 0; i < 3; ++i)
        state.Apply(skeleton);  // repeated applies do not drift
    // Half of the lower track and half of the upper: 6 * 0.5 + -10 * 0.5 = -2. Mixing into the
    // previous result instead would move closer to -10 with each apply.
    EXPECT_NEAR(skeleton.FindBone("head")->rotation, -2, 1e-4);
    // Idle does not key the arm, so the upper track mixes with the setup rotation of -30: halfway
    // to 45 is 7.5.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, (-30 + 45) / 2.0f, 1e-4);
}
