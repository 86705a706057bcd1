/*
 * Checks that handlers bound to an owner object follow an animation state's notices until the
 * owner is stopped or destroyed. Three listeners are bound in the same way and hear one animation
 * play through. Then one is stopped, one is marked destroyed and one is left alone, and a second
 * animation shows who still hears.
 */
#include "engine/skeletal/AnimationListeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletalFixture.h"

using namespace engine;

namespace {

// Stands in for a component: notes each handler it is given, and can be destroyed while the state plays on.
class Listener : public Trackable {
  public:
    void Started(TrackEntry& e) { lines.push_back("start:" + e.animationName()); }
    void Completed(TrackEntry& e) { lines.push_back("complete:" + e.animationName()); }
    void Interrupted(TrackEntry& e) { lines.push_back("interrupt:" + e.animationName()); }
    void Keyed(TrackEntry& e, const SkeletonEvent& ev) {
        lines.push_back("event:" + e.animationName() + ":" + ev.name());
    }
    void KeyOnly(const SkeletonEvent& ev) { lines.push_back("key:" + ev.name()); }
    // Marks the object as destroyed without freeing it, so the test can still read its lines
    // afterwards.
    void Destroy() { MarkDestroyed(); }
    std::vector<std::string> lines;
};

void Listen(AnimationState& state, Listener& listener) {
    // The engine:: prefix keeps this call from considering the helper itself, which has the same
    // name. OnEvent is bound twice, once for each handler signature, and both handlers run for a
    // key.
    engine::Listen(state, listener)
        .OnStart(&Listener::Started)
        .OnComplete(&Listener::Completed)
        .OnInterrupt(&Listener::Interrupted)
        .OnEvent(&Listener::Keyed)
        .OnEvent(&Listener::KeyOnly);
}

}  // namespace

TEST(AnimationListeners, ForwardEachNoticeUntilStoppedOrTheOwnerHasGone) {
    AnimationState state(LoadCub());
    Listener stays, stops, goes;
    for (Listener* l : {&stays, &stops, &goes})
        Listen(state, *l);
    state.SetAnimation(0, "wave", false);  // 0.8 s, a key at 0
    // One step runs past the end, so the key at 0 and the completion both arrive in this update.
    // The start line came earlier, from SetAnimation.
    state.Update(1.0);
    const std::vector<std::string> wave{"start:wave", "event:wave:Lion_Lipsing", "key:Lion_Lipsing", "complete:wave"};
    for (Listener* l : {&stays, &stops, &goes})
        EXPECT_EQ(l->lines, wave);

    // The wave is still the current entry, so the next SetAnimation interrupts it. A handler left
    // connected would add a line to these two lists.
    engine::StopListening(state, &stops);
    goes.Destroy();
    state.SetAnimation(0, "idle", false);
    // A tenth of a second stays short of idle's key at 0.5 s, so "start:idle" is still the last
    // line.
    state.Update(0.1);
    EXPECT_EQ(stays.lines.back(), "start:idle");
    EXPECT_EQ(stays.lines[stays.lines.size() - 2], "interrupt:wave");
    EXPECT_EQ(stops.lines, wave) << "a stopped owner hears nothing more";
    EXPECT_EQ(goes.lines, wave) << "a destroyed owner's handlers do nothing";
}
