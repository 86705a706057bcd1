/*
 * Steps an Animator through small state machines and checks its states, events and animated values
 * after known numbers of frames. The fixture holds a runtime and one object called "stamp"; a test
 * builds a controller in code, adds an Animator for it to that object, then sets parameters or
 * calls Play and runs frames. Parameters are acted on when a frame runs, so a test must run one
 * before it looks for a transition. The expected numbers count a frame as 1/60 s, which makes 15
 * frames 0.25 s.
 */
#include "engine/animation/Animator.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SpriteTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyTargets.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Stands in for a drawn image: it implements the colour and sprite targets that clips write to and
// keeps the last value in plain fields, so a test can read what the Animator set without drawing
// anything.
class FakeImage : public Component, public ColorTarget, public SpriteTarget {
  public:
    Color color = Color::white();
    std::string sprite;
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    void SetAnimatedSprite(const std::string& name) override { sprite = name; }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    return clip;
}

class AnimatorTest : public testing::Test {
  protected:
    // Declared before the object so that it is constructed first and destroyed last: the object is
    // created while a runtime exists.
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    GameObject& object = GameObject::Create("stamp");

    // Idle (loops, 1 s) --trigger stamp_click--> Press (0.5 s, an event at 0.25) --exit time--> Idle.
    std::shared_ptr<AnimatorController> StampController() {
        auto idle = Clip("Idle", 1, true);
        // Idle holds the scale at 1, so a return from Press shows in the transform as well as in
        // the state name.
        idle->AddCurve("", AnimatedProperty::ScaleX, AnimationCurve::Constant(0, 1, 1));
        auto press = Clip("Press", 0.5f, false);
        // The scale falls by 1 for each second of clip time: it is 1 - t, so 0.75 at the event and
        // 0.5 at the end.
        press->AddCurve("", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 0.5f, 0.5f));
        press->AddEvent(0.25f, "OnPressed");
        auto controller = std::make_shared<AnimatorController>("Stamp");
        controller->AddTrigger("stamp_click");
        controller->AddState("Idle", idle);
        controller->AddState("Press", press);
        controller->AddTransition("Idle", "Press").If("stamp_click");
        // Exit time is a fraction of the clip, so 1 means the end of Press, 0.5 s after it starts.
        // No parameter is needed to go back.
        controller->AddTransition("Press", "Idle").ExitTime(1);
        return controller;
    }
};

TEST_F(AnimatorTest, TriggerMovesTheMachineAndTheEventCallsItsMethodOnce) {
    int pressed = 0;
    // The handler sits on a separate component of the same object, so the event has to reach it by
    // its message name.
    object.AddComponent<Component>().RegisterMessage("OnPressed", [&] { ++pressed; });
    Animator& animator = object.AddComponent<Animator>(StampController());
    std::vector<std::string> log;
    animator.stateEntered.Subscribe([&](const std::string& s) { log.push_back("enter " + s); });
    animator.stateExited.Subscribe([&](const std::string& s) { log.push_back("exit " + s); });

    runtime.RunFrames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator.SetTrigger("stamp_click");
    // One frame is enough to take the transition, and the same frame already moves Press on by
    // 1/60 s. That is why the event at 0.25 s falls on frame 1 + 13 + 1 = 15, not one later.
    runtime.RunFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Press"));
    // The old state is left before the new one is entered, and starting in Idle is not logged here
    // because the log was subscribed after the Animator was added.
    EXPECT_EQ(log, (std::vector<std::string>{"exit Idle", "enter Press"}));
    runtime.RunFrames(13);  // just short of 0.25 s into Press
    EXPECT_EQ(pressed, 0);
    runtime.RunFrames(1);
    EXPECT_EQ(pressed, 1);
    EXPECT_NEAR(object.transform().localScale().x, 0.75f, 1e-3);
    runtime.RunFrames(60);
    // Press has run to its end by now, so a second call would show an event fired again on leaving
    // the state.
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "back after its exit time";
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    EXPECT_EQ(log.back(), "enter Idle");
    runtime.RunFrames(60);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger was used up";
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    Animator& animator = object.AddComponent<Animator>(StampController());
    // Both calls come before any frame, so the machine never sees the trigger set.
    animator.SetTrigger("stamp_click");
    animator.ResetTrigger("stamp_click");
    runtime.RunFrames(5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnBoolsIntsAndFloats) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Hi_Anim");
    controller->AddInt("AnimState");
    controller->AddFloat("Speed");
    controller->AddState("Idle");
    controller->AddState("Hi");
    controller->AddState("One");
    controller->AddState("Run");
    controller->AddTransition("Idle", "Hi").If("Hi_Anim");
    controller->AddTransition("Hi", "Idle").IfNot("Hi_Anim");
    controller->AddTransition("Idle", "One").Equals("AnimState", 1);
    controller->AddTransition("One", "Idle").NotEqual("AnimState", 1);
    controller->AddTransition("Idle", "Run").Greater("Speed", 0.5f);
    controller->AddTransition("Run", "Idle").Less("Speed", 0.1f);
    Animator& animator = object.AddComponent<Animator>(controller);

    struct Step {
        std::function<void()> set;
        const char* expected;
    };
    // The steps depend on their order, since each starts in the state the last one left. Hi_Anim
    // is cleared and AnimState moved off 1 before the next parameter is tried; otherwise Idle
    // would go straight back to Hi or One. Speed 0.4 is not above 0.5 and so stays in Idle, while
    // 0.8 enters Run and 0.05, below 0.1, leaves it.
    const Step steps[] = {
        {[&] { animator.SetBool("Hi_Anim", true); }, "Hi"},    {[&] { animator.SetBool("Hi_Anim", false); }, "Idle"},
        {[&] { animator.SetInteger("AnimState", 1); }, "One"}, {[&] { animator.SetInteger("AnimState", 2); }, "Idle"},
        {[&] { animator.SetFloat("Speed", 0.4f); }, "Idle"},   {[&] { animator.SetFloat("Speed", 0.8f); }, "Run"},
        {[&] { animator.SetFloat("Speed", 0.05f); }, "Idle"},
    };
    for (const Step& step : steps) {
        step.set();
        runtime.RunFrames(1);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, step.expected);
    }
    // Taking a transition does not use up an int or a float, unlike a trigger: the last values set
    // are still there.
    EXPECT_EQ(animator.GetInteger("AnimState"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.05f);
}

TEST_F(AnimatorTest, AnyStateTransitionsAndPlayByHash) {
    auto controller = StampController();
    controller->AddTrigger("Reset");
    controller->AddState("Off");
    // "Any State" is a special source name, never added as a state. The transition is taken here
    // from Press, which has no transition of its own to Off.
    controller->AddTransition("Any State", "Off").If("Reset");
    Animator& animator = object.AddComponent<Animator>(controller);
    animator.Play("Press");
    runtime.RunFrames(3);
    animator.SetTrigger("Reset");
    runtime.RunFrames(1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Off");
    animator.Play(Animator::StringToHash("Idle"), 0, 0);
    // No frame runs between the call and this check: Play by hash changes the current state at
    // once.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Press")));
    EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Jump")));
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeAndSpeed) {
    Animator& animator = object.AddComponent<Animator>(StampController());
    animator.Play("Press", 0, 0.5f);
    runtime.RunFrames(1);
    // Half of the 0.5 s clip is 0.25 s, and the frame adds 1/60 s. With a scale of 1 - t that
    // gives 0.75 - 1/60, about 0.733.
    EXPECT_NEAR(object.transform().localScale().x, 0.75f - 1.0f / 60, 1e-3);
    animator.Play("Press");  // already playing: goes on
    animator.speed = 0.5f;
    runtime.RunFrames(6);  // 0.05 s of clip time
    // One frame at full speed gives 1/60 s and six at half speed give 3/60 s, 4/60 s in all, the
    // same as 7/60 - 3/60. Divided by the clip length of 0.5 s and added to the start of 0.5, that
    // is about 0.633. A restart by the second Play would lose the first half.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f + (7.0f / 60 - 3.0f / 60) / 0.5f, 1e-3);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndResetsWhenSwitchedOnAgain) {
    Animator& animator = object.AddComponent<Animator>(StampController());
    animator.Play("Press", 0, 0);
    runtime.RunFrames(6);
    float scale = object.transform().localScale().x;
    animator.SetEnabled(false);
    runtime.RunFrames(10);
    // Exact equality is meant: a disabled Animator must not write the scale at all, so not even
    // rounding may change it.
    EXPECT_EQ(object.transform().localScale().x, scale);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle") << "back to the default state";

    // With this set, switching off and on keeps Press, where the same steps above fell back to
    // Idle.
    animator.keepStateOnDisable = true;
    animator.Play("Press", 0, 0.2f);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Press");
}

TEST_F(AnimatorTest, ClipsAnimateTransformColourSpriteAndActiveFlag) {
    GameObject& child = GameObject::CreateUI("Photo1", &object.transform());
    FakeImage& image = child.AddComponent<FakeImage>();
    auto clip = Clip("ChangeSprite", 1, false);
    // A curve's path is taken from the Animator's own object: an empty path is that object and
    // "Photo1" is its child.
    clip->AddCurve("Photo1", AnimatedProperty::AnchoredX, AnimationCurve::Linear(0, 0, 1, 100));
    clip->AddCurve("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, -10));
    clip->AddCurve("", AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    clip->AddCurve("", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
    clip->AddCurve("Photo1", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip->AddCurve("Photo1", AnimatedProperty::ColorG, AnimationCurve::Linear(0, 1, 1, 0));
    // A sprite key holds until the next one, so photo_a shows from 0 s and photo_b from 0.5 s on.
    clip->AddSprites("Photo1", {{0, "photo_a"}, {0.5f, "photo_b"}});
    clip->AddCurve("Photo1", AnimatedProperty::Active, AnimationCurve::Steps({{0, 1}, {0.75f, 0}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("ChangeSprite", clip);
    object.AddComponent<Animator>(controller);

    // A quarter of the way along the linear curves: x is 100 / 4 = 25, the scale 1 + 2 / 4 = 1.5,
    // the angle 90 / 4 = 22.5 and the alpha 1 - 0.25 = 0.75.
    runtime.RunFrames(15);  // 0.25 s
    EXPECT_NEAR(child.rectTransform()->anchoredPosition().x, 25, 1e-3);
    EXPECT_NEAR(object.transform().localPosition().y, -2.5f, 1e-3);
    EXPECT_NEAR(object.transform().localScale().y, 1.5f, 1e-3);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 22.5f, 1e-2);
    EXPECT_NEAR(image.color.a, 0.75f, 1e-3);
    EXPECT_NEAR(image.color.g, 0.75f, 1e-3);
    // No curve drives red, so writing green and alpha must leave it as it was.
    EXPECT_EQ(image.color.r, 1);
    EXPECT_EQ(image.sprite, "photo_a");
    runtime.RunFrames(15);
    EXPECT_EQ(image.sprite, "photo_b");
    EXPECT_TRUE(child.activeSelf());
    // This makes 46 frames, about 0.767 s, just past the step to 0 at 0.75 s.
    runtime.RunFrames(16);
    EXPECT_FALSE(child.activeSelf());
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLoop) {
    int steps = 0;
    object.AddComponent<Component>().RegisterMessage("Step", [&] { ++steps; });
    auto walk = Clip("Walk", 0.5f, true);
    // An event at time 0 has no earlier moment in the clip to be crossed from, so it must fire
    // both when the state starts and whenever the clip wraps round.
    walk->AddEvent(0, "Step");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", walk);
    object.AddComponent<Animator>(controller);
    runtime.RunFrames(60);  // loops start at 0, 0.5 and 1.0 s
    EXPECT_EQ(steps, 3);
}

TEST_F(AnimatorTest, BadNamesAreLoggedAndIgnored) {
    LogCapture log;
    Animator& animator = object.AddComponent<Animator>(StampController());
    animator.SetTrigger("Jump");
    animator.SetBool("stamp_click", true);  // a trigger, not a bool
    animator.Play("Nowhere");
    runtime.RunFrames(1);
    EXPECT_TRUE(log.Contains("parameter Jump does not exist on stamp"));
    EXPECT_TRUE(log.Contains("state Nowhere could not be found on stamp"));
    // The call that used the trigger as a bool must not have set it, or this frame would have
    // moved on to Press.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, InstantiatedCopyPlaysOnItsOwn) {
    Animator& animator = object.AddComponent<Animator>(StampController());
    // The copy is made before the trigger is set. The two Animators come from the same controller,
    // yet their parameters and current states must be separate.
    GameObject* copy = Instantiate(object);
    animator.SetTrigger("stamp_click");
    runtime.RunFrames(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Press");
    EXPECT_EQ(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name, "Idle");
}

}  // namespace
}  // namespace engine
