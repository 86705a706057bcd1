/*
 * Presses buttons through two controllers and a hand hint, and checks the resulting bounce and the
 * delayed calls that go with a press. The tests step a runtime frame by frame at 60 frames a
 * second, so every expected time is a frame count: 18 frames are 0.3 s. Scales are read from the
 * button's transform between frames. The two controllers differ in how they treat a control that
 * goes away: a call pending on the central one still runs, while one pending on the common one is
 * dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/animation/CommonAnimationController.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/animation/HandClickReviewAnimation.h"
#include "game/core/controller/GameUIController.h"
#include "support/TestRuntime.h"

namespace {

// The runtime is declared first because members are built in declaration order and the two
// controllers are created as game objects inside it. Destruction runs the other way round, so the
// runtime goes last.
struct Controllers {
    testsupport::TestRuntime runtime;
    GameUIController& central = engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
    CommonAnimationController& common =
        engine::GameObject::Create("CommonAnimationController").AddComponent<CommonAnimationController>();
};

engine::GameObject& Control(float scale) {
    engine::GameObject& control = engine::GameObject::CreateUI("Button");
    control.transform().SetLocalScale({scale, scale, 1});
    return control;
}

TEST(PressBounce, EachFamilyPeaksAndEndsAtItsRestScaleAfterPointThreeSeconds) {
    struct Case {
        const char* name;
        float startScale;
        void (*press)(Controllers&, engine::GameObject&);
        float rest, squash, heightPeak, widthPeak;
    };
    // The common controller's last flag picks the scale to settle at. With false, a button that
    // starts at 0.8 ends at 1; with true it ends at its own 0.8. The squash and the peaks are
    // fixed offsets from that rest scale: 0.8 - 0.04 = 0.76, 0.8 + 0.1 = 0.9 high and 0.8 + 0.07 =
    // 0.87 wide.
    const Case cases[] = {
        {"central", 1, [](Controllers& c, engine::GameObject& b) { c.central.Object_Scale_Animation(&b, 0); }, 1, 0.96f,
         1.12f, 1.2f},
        {"common", 0.8f, [](Controllers& c, engine::GameObject& b) { c.common.Object_Scale_Animation(&b, 0, false); },
         1, 0.96f, 1.1f, 1.07f},
        {"common around its own scale", 0.8f,
         [](Controllers& c, engine::GameObject& b) { c.common.Object_Scale_Animation(&b, 0, true); }, 0.8f, 0.76f, 0.9f,
         0.87f},
    };
    for (const Case& c : cases) {
        Controllers controllers;
        engine::GameObject& button = Control(c.startScale);
        c.press(controllers, button);
        controllers.runtime->RunFrames(3);  // 0.05 s: the squash is complete
        EXPECT_NEAR(button.transform().localScale().y, c.squash, 1e-4) << c.name;
        float maxHeight = 0, maxWidth = 0;
        // Three frames have passed already, so these fifteen bring the total to 18, which is 0.3
        // s. The peaks are the largest values seen at frame ends, hence the wider tolerance below.
        for (int frame = 3; frame < 18; ++frame) {
            controllers.runtime->Frame();
            maxHeight = std::max(maxHeight, button.transform().localScale().y);
            maxWidth = std::max(maxWidth, button.transform().localScale().x);
            // Before the last frame the height must still differ from the rest scale, so a bounce
            // that ends early fails here.
            if (frame < 17) {
                EXPECT_NE(button.transform().localScale().y, c.rest) << c.name << " frame " << frame;
            }
        }
        EXPECT_NEAR(maxHeight, c.heightPeak, 0.01f) << c.name;
        EXPECT_NEAR(maxWidth, c.widthPeak, 0.01f) << c.name;
        EXPECT_FLOAT_EQ(button.transform().localScale().x, c.rest) << c.name << " after 0.3 s";
        EXPECT_FLOAT_EQ(button.transform().localScale().y, c.rest) << c.name << " after 0.3 s";
    }
}

TEST(PressBounce, DelayHoldsTheStartAndAbsentControlsAreIgnored) {
    Controllers controllers;
    engine::GameObject& button = Control(1);
    controllers.central.Object_Scale_Animation(&button, 0.4f);
    controllers.central.Object_Scale_Animation(nullptr, 0);
    controllers.common.Object_Scale_Animation(nullptr, 0, true);
    // 24 frames are exactly the 0.4 s delay, so the scale is still untouched; two frames later the
    // squash has begun.
    controllers.runtime->RunFrames(24);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
    controllers.runtime->RunFrames(2);
    EXPECT_LT(button.transform().localScale().x, 1);
}

TEST(PressBounce, SwitchingTheControlOffStopsTheBounceWhereItIs) {
    Controllers controllers;
    engine::GameObject& button = Control(1);
    controllers.common.Object_Scale_Animation(&button, 0, false);
    controllers.runtime->RunFrames(6);
    button.SetActive(false);
    engine::Vector3 held = button.transform().localScale();
    // Switching the button on again must not resume the bounce. The 30 frames that follow last 0.5
    // s, longer than a whole bounce, and the check that the held height is not 1 proves that the
    // bounce was cut in the middle.
    button.SetActive(true);
    controllers.runtime->RunFrames(30);
    EXPECT_EQ(button.transform().localScale(), held);
    EXPECT_NE(held.y, 1.0f);
    ASSERT_NE(button.GetComponent<DotweenObjectKill>(), nullptr);
    EXPECT_EQ(button.GetComponent<DotweenObjectKill>()->obj.get(), &button.transform());
}

TEST(PressBounce, HandHintPressesItsButtonSlowlyAndResetsItWhenDisabled) {
    Controllers controllers;
    engine::GameObject& button = Control(1);
    engine::GameObject& hand = engine::GameObject::Create("Hand");
    auto& hint = hand.AddComponent<HandClickReviewAnimation>();
    hint.ButtonClick = &button;
    // The press is triggered by sending the method's name to the hand, the way an animation event
    // would reach it.
    EXPECT_TRUE(hand.SendMessage("onEventTriggerCalled"));
    controllers.runtime->RunFrames(9);  // 0.15 s: the slow squash
    EXPECT_NEAR(button.transform().localScale().y, 0.95f, 1e-4);
    // After 15 frames in all the bounce is still under way. Disabling the hand, not the button,
    // must put the button back to full scale at once and keep the bounce from writing to it
    // afterwards.
    controllers.runtime->RunFrames(6);
    hand.SetActive(false);
    EXPECT_EQ(button.transform().localScale(), engine::Vector3::one());
    controllers.runtime->RunFrames(10);
    EXPECT_EQ(button.transform().localScale(), engine::Vector3::one()) << "the bounce was stopped";
}

TEST(DelayedCall, CentralCallRunsAfterDelayPlusPointThreeFiveEvenWhenTheControlIsGone) {
    Controllers controllers;
    engine::GameObject& button = Control(1);
    int calls = 0;
    // A callback that received false would add 100, so a total of 1 proves both a single call and
    // the value true. The wait is 0.4 + 0.35 = 0.75 s, or 45 frames: nothing after 44, the call on
    // the next one.
    controllers.central.Popup_Open_Delay(&button, 0.4f, [&](bool ok) { calls += ok ? 1 : 100; });
    engine::DestroyImmediate(&button);
    controllers.runtime->RunFrames(44);
    EXPECT_EQ(calls, 0);
    controllers.runtime->Frame();  // 0.75 s
    EXPECT_EQ(calls, 1);
    controllers.runtime->RunFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, CommonCallIsDroppedWhenItsControlClosesFirst) {
    struct Case {
        const char* name;
        void (*close)(engine::GameObject&);
        int calls;
    };
    const Case cases[] = {
        {"control stays", [](engine::GameObject&) {}, 1},
        {"control switched off", [](engine::GameObject& b) { b.SetActive(false); }, 0},
        {"control destroyed", [](engine::GameObject& b) { engine::Destroy(&b); }, 0},
    };
    for (const Case& c : cases) {
        Controllers controllers;
        engine::GameObject& button = Control(1);
        int calls = 0;
        controllers.common.Popup_Open_Delay(&button, 0.4f, [&](bool) { ++calls; });
        // The control closes at 0.5 s, while the call is pending. At 44 frames no case has called
        // yet, and the 31 further frames leave ample time for the one call that is expected.
        controllers.runtime->RunFrames(30);
        c.close(button);
        controllers.runtime->RunFrames(14);
        EXPECT_EQ(calls, 0) << c.name;
        controllers.runtime->RunFrames(31);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST(DelayedCall, SeveralPendingCallsEachRunOnce) {
    Controllers controllers;
    engine::GameObject& button = Control(1);
    std::vector<int> order;
    controllers.common.Popup_Open_Delay(&button, 0.3f, [&](bool) { order.push_back(1); });
    controllers.common.Popup_Open_Delay(&button, 0.1f, [&](bool) { order.push_back(2); });
    // This request names no control and must still run. The results arrive by delay, 0.1, 0.2,
    // then 0.3, and not in the order of the requests, even across the two controllers.
    controllers.central.Popup_Open_Delay(nullptr, 0.2f, [&](bool) { order.push_back(3); });
    controllers.runtime->RunFrames(60);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

}  // namespace
