// The small behaviours screens attach: the idle-animation cycle, the button that leaves with the main menu, the
// scroll marker, the delayed layout pass, the scroll speed, the frame-rate readout and the connection-error close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/input/DisableSimulateMouseAsTouch.h"
#include "game/core/screens/StackManager.h"
#include "game/core/scroll/ChangeScrollSpeed.h"
#include "game/core/scroll/ScrollPosition.h"
#include "game/core/ui/ButtonAnimation_Controller.h"
#include "game/core/ui/ConnectionError.h"
#include "game/core/ui/DisableButtonChangeScreen.h"
#include "game/core/ui/EnableContentSize.h"
#include "game/core/ui/MobileUtilsScript.h"
#include "support/MainSceneRun.h"
#include "support/TestRuntime.h"

namespace {

// Length of one frame in seconds at 60 frames a second; the play times below are compared with a
// tolerance of two of these.
constexpr double kFrame = 1.0 / 60;

// Buttons whose animators enter the state "Idol" on the trigger "Idol"; the times they did are recorded.
class IdleCycle : public testing::Test {
  protected:
    // The cycle is switched off as soon as it is added, so that a test can hang its buttons on it
    // first and Start() fixes time zero. The transition out of "Any State" is allowed to lead to
    // itself: a button already in "Idol" enters it again on its next turn, and that second entry
    // is recorded too.
    IdleCycle() {
        controller_->AddTrigger("Idol");
        controller_->AddState("Still");
        controller_->AddState("Idol");
        controller_->AddTransition("Any State", "Idol").If("Idol").ToSelf();
        cycle_ = &engine::GameObject::Create("Buttons").AddComponent<ButtonAnimation_Controller>();
        cycle_->SetEnabled(false);
    }
    // Buttons join the cycle's list in the order of the calls, which is the order the tests expect
    // them to play in.
    engine::GameObject& Button(const std::string& name) {
        engine::GameObject& button = engine::GameObject::Create(name, &cycle_->transform());
        auto& animator = button.AddComponent<engine::Animator>();
        animator.SetController(controller_);
        // The name is captured by value because the handler runs long after this call has
        // returned. Entering another state, such as "Still", records nothing.
        subscriptions_.emplace_back(animator.stateEntered, [this, name](const std::string& state) {
            if (state == "Idol")
                played_.push_back({name, engine::Time::timeAsDouble() - start_});
        });
        cycle_->lstAnimationGameObject.push_back(&button);
        return button;
    }
    // Call it after the buttons are added. The time is read before the cycle is switched on, so
    // recorded times count from that moment.
    void Start() {
        start_ = engine::Time::timeAsDouble();
        cycle_->SetEnabled(true);
    }
    // Runs until `seconds` after the start.
    void RunUntil(double seconds) { runtime_->RunFor(seconds - (engine::Time::timeAsDouble() - start_)); }

    struct Played {
        std::string button;
        double at;
    };
    // Order counts as well as times. The size check comes first and leaves the helper on a
    // mismatch, so the loop never reads past the shorter list.
    void ExpectPlayed(const std::vector<Played>& expected) {
        ASSERT_EQ(played_.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(played_[i].button, expected[i].button) << i;
            EXPECT_NEAR(played_[i].at, expected[i].at, 2 * kFrame) << i;
        }
    }

    // Declared first, so it is built before the other members and destroyed after them, the
    // subscriptions included.
    testsupport::TestRuntime runtime_;
    std::shared_ptr<engine::AnimatorController> controller_ = std::make_shared<engine::AnimatorController>();
    ButtonAnimation_Controller* cycle_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<Played> played_;
    double start_ = 0;
};

// A round begins with a step of 1.5 s, then each button waits 1.5 s of its own: 1.5 + 1.5 gives
// Paint at 3.0 and Pixel follows at 4.5. The next round's step ends at 6.0, which puts Paint at
// 7.5 and Pixel at 9.0.
TEST_F(IdleCycle, ButtonsPlayOneAfterAnother) {
    Button("Paint");
    Button("Pixel");
    Start();
    RunUntil(9.1);
    ExpectPlayed({{"Paint", 3.0}, {"Pixel", 4.5}, {"Paint", 7.5}, {"Pixel", 9.0}});
}

// The empty steps end at 1.5, 3.0 and 4.5 s. Switching the button on at 3.5 s falls between two of
// them, so it has to wait for the later one.
TEST_F(IdleCycle, WithNoActiveButtonItWaitsInStepsOfOneAndAHalfSeconds) {
    engine::GameObject& paint = Button("Paint");
    paint.SetActive(false);
    Start();
    RunUntil(3.5);
    EXPECT_TRUE(played_.empty());
    // Seen switched on at the step of 4.5 s, played 1.5 s later.
    paint.SetActive(true);
    RunUntil(6.1);
    ExpectPlayed({{"Paint", 6.0}});
}

// The skipped button's wait is still spent: it ends at 4.5, the next round's step at 6.0, and
// Paint plays at 7.5, just as if Pixel had played.
TEST_F(IdleCycle, AButtonSwitchedOffBeforeItsTriggerIsSkipped) {
    Button("Paint");
    engine::GameObject& pixel = Button("Pixel");
    Start();
    RunUntil(4.0);  // Pixel's wait runs from 3.0 to 4.5
    pixel.SetActive(false);
    RunUntil(7.6);
    ExpectPlayed({{"Paint", 3.0}, {"Paint", 7.5}});
}

// The cycle is stopped at 2.0 s, inside the wait that would have played Paint at 3.0; running on
// to 6.0 shows that the pending wait died with it.
TEST_F(IdleCycle, DisablingStopsTheCycle) {
    Button("Paint");
    Start();
    RunUntil(2.0);
    cycle_->SetEnabled(false);
    RunUntil(6.0);
    EXPECT_TRUE(played_.empty());
}

// The status event is raised by hand with a screen name, so no real screen has to open.
TEST(DisableButtonChangeScreen, StaysWithTheMainMenuAndTheGateAndNeverComesBack) {
    testsupport::TestRuntime runtime;
    engine::GameObject& button = engine::GameObject::Create("btn_Offer");
    button.AddComponent<DisableButtonChangeScreen>();
    for (const char* kept : {"MainScreen", "ParentSectionPopUp", "ParentSectionPopUp(Clone)"}) {
        StackManager::OnScreenStatusUpdatedEvent(true, kept);
        EXPECT_TRUE(button.activeSelf()) << kept;
    }
    StackManager::OnScreenStatusUpdatedEvent(true, "GamePlay");
    EXPECT_FALSE(button.activeSelf());
    StackManager::OnScreenStatusUpdatedEvent(true, "MainScreen");
    EXPECT_FALSE(button.activeSelf()) << "not switched on again";
    EXPECT_FALSE(DisableButtonChangeScreen::KeepsButton("Setting_Panel"));
}

// The x value passes through unchanged, while y is mapped as (y - 1) * 180: 1 gives 0, 0.5 gives
// -90 and 0 gives -180.
TEST(ScrollPosition, TheMarkerFollowsTheNormalisedPosition) {
    testsupport::TestRuntime runtime;
    engine::GameObject& marker = engine::GameObject::CreateUI("Marker");
    auto& follower = engine::GameObject::Create("List").AddComponent<ScrollPosition>();
    follower.Scroll = &marker;
    struct Case {
        engine::Vector2 value, position;
    };
    for (const Case& c : {Case{{0.3f, 1}, {0.3f, 0}}, Case{{0.3f, 0}, {0.3f, -180}}, Case{{1, 0.5f}, {1, -90}}}) {
        follower.onValueChanged(c.value);
        EXPECT_FLOAT_EQ(marker.rectTransform()->anchoredPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(marker.rectTransform()->anchoredPosition().y, c.position.y);
    }
}

TEST(EnableContentSize, TheFitterIsOffForItsDelay) {
    testsupport::TestRuntime runtime;
    engine::GameObject& list = engine::GameObject::CreateUI("List");
    // The list is inactive while it is put together, so the behaviour has its fitter before it
    // first becomes active.
    list.SetActive(false);
    auto& fitter = list.AddComponent<engine::ContentSizeFitter>();
    list.AddComponent<EnableContentSize>().thiscontent = &fitter;
    list.SetActive(true);
    // Off at once on activation, still off at 0.45 s and on by 0.55 s: the checks bracket the
    // delay from both sides.
    EXPECT_FALSE(fitter.enabled());
    runtime->RunFor(0.45);
    EXPECT_FALSE(fitter.enabled());
    runtime->RunFor(0.1);
    EXPECT_TRUE(fitter.enabled());
}

TEST(FirstFrameSwitches, ScrollSpeedAndMouseFromTouches) {
    testsupport::TestRuntime runtime;
    engine::GameObject& list = engine::GameObject::CreateUI("List");
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    list.AddComponent<ChangeScrollSpeed>();
    engine::GameObject::Create("Canvas").AddComponent<DisableSimulateMouseAsTouch>();
    // Adding the behaviours changes nothing by itself; the switch happens in the frame that
    // follows.
    EXPECT_TRUE(engine::Input::simulateMouseWithTouches());
    runtime->Frame();
    EXPECT_FLOAT_EQ(scroll.scrollSensitivity(), 30);
    EXPECT_FALSE(engine::Input::simulateMouseWithTouches());
}

// Halves go to the even neighbour: 30.5 shows 30 where rounding up would give 31, and 31.5 shows
// 32. Zero elapsed seconds gives 0 instead of a division by zero.
TEST(MobileUtilsScript, FramesPerRealSecondToTheNearestWholeNumber) {
    struct Case {
        double frames, seconds;
        int shown;
    };
    const Case cases[] = {{59, 0.5, 118}, {30.5, 1, 30}, {31.5, 1, 32}, {30.49, 1, 30}, {45, 1.5, 30}, {10, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MobileUtilsScript::FramesPerSecond(c.frames, c.seconds), c.shown) << c.frames << "/" << c.seconds;
}

TEST(MobileUtilsScript, TheReadoutShowsSixtyOnTheFixedStep) {
    testsupport::TestRuntime runtime;
    engine::GameObject& readout = engine::GameObject::CreateUI("Fps");
    readout.SetActive(false);
    auto& text = readout.AddComponent<engine::Text>();
    readout.AddComponent<MobileUtilsScript>().fpxtext = &text;
    readout.SetActive(true);
    // Slightly more than one second, so a full second of frames has been counted.
    runtime->RunFor(1.05);
    EXPECT_EQ(text.text(), "60");
    EXPECT_EQ(readout.GetComponent<MobileUtilsScript>()->mFPS, 60);
}

TEST(ConnectionError, CloseRunsTheBackStepHalfASecondLater) {
    testsupport::MainSceneRun run;
    engine::GameObject* popup = run.stack().SpawnUIScreen("QuitConfirmPopup", false, true);
    ASSERT_NE(popup, nullptr);
    auto& close = popup->AddComponent<ConnectionError>();
    run.Frames(1);
    close.onCloseButtonPressed(popup);
    // The gate shuts with the press itself, while the popup stays on top until the delay has
    // passed.
    EXPECT_FALSE(InputController::canInput());
    run.runtime->RunFor(0.45);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "QuitConfirmPopup");
    run.runtime->RunFor(0.1);
    EXPECT_NE(run.stack().GetPeekScreenName(), "QuitConfirmPopup");
}

// The gate is shut for 2 s and the check comes after 1 s: long past the half second a close takes,
// yet before the gate could open again.
TEST(ConnectionError, IgnoredWhileTheGateIsClosed) {
    testsupport::MainSceneRun run;
    engine::GameObject* popup = run.stack().SpawnUIScreen("QuitConfirmPopup", false, true);
    ASSERT_NE(popup, nullptr);
    auto& close = popup->AddComponent<ConnectionError>();
    run.gate().DisableInputForDelay(2);
    close.onCloseButtonPressed(popup);
    run.runtime->RunFor(1.0);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "QuitConfirmPopup");
}

}  // namespace
