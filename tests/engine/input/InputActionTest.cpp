/*
 * Feeds device events into the input state, advances frames and checks which events the actions
 * raise. An event fed between frames has its effect when the next frame runs, so the order of
 * feeding and advancing is part of each test. Most tests share a fixture with a running engine;
 * the last makes its own so that the action can live longer than the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "support/TestRuntime.h"

using engine::InputAction;
using engine::InputActionType;
using engine::TouchPhase;

namespace {

class InputActionTest : public testing::Test {
  protected:
    engine::Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    // Obtained from the runtime, so it must be declared after it: members are initialised in the
    // order of declaration.
    engine::InputState& input = runtime.Service<engine::InputState>();
};

// Logs the events of one action as text. The handlers capture this, so the recorder must stay at
// the same address for as long as the action can raise events.
struct Recorder {
    std::vector<std::string> calls;
    explicit Recorder(InputAction& a) {
        a.started.Subscribe(
            [this](const InputAction::CallbackContext& c) { calls.push_back("started " + c.deviceName); });
        a.performed.Subscribe([this](const InputAction::CallbackContext& c) {
            calls.push_back("performed " + c.deviceName + (c.interaction.empty() ? "" : " " + c.interaction));
        });
        a.canceled.Subscribe([this](const InputAction::CallbackContext&) { calls.push_back("canceled"); });
    }
};

}  // namespace

TEST_F(InputActionTest, TapPerformsOnAQuickReleaseAndCancelsALongHold) {
    InputAction tap("Tap", InputActionType::Value);
    for (const char* path :
         {"<Mouse>/leftButton", "<Touchscreen>/primaryTouch/press", "<Pointer>/press", "<Pen>/press"})
        tap.AddBinding(path, "tap(duration=0.8)");
    tap.Enable();
    Recorder r(tap);
    // One finger press can match both the touchscreen path and the general pointer path, yet the
    // action is expected to start and perform just once. The press lasts about 11 frames, well
    // under the limit of 0.8 seconds when 60 frames make a second.
    input.FeedTouch(0, TouchPhase::Began, {5, 5});
    runtime.Frame();
    runtime.RunFrames(10);
    input.FeedTouch(0, TouchPhase::Ended, {5, 5});
    runtime.Frame();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"started Touchscreen", "performed Touchscreen Tap"}));

    r.calls.clear();
    input.FeedMouseButton(0, true);
    runtime.RunFrames(60);  // one second: longer than the tap
    input.FeedMouseButton(0, false);
    runtime.Frame();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"started Mouse", "canceled"}));
    tap.Disable();
    input.FeedMouseButton(0, true);
    runtime.Frame();
    // The two entries are the "started" and "canceled" from the long hold, so the press after
    // Disable added nothing.
    EXPECT_EQ(r.calls.size(), 2u) << "a disabled action raises nothing";
}

TEST_F(InputActionTest, ValueActionsPerformWhileNonZero) {
    InputAction* scroll = engine::InputSystem::FindAction("ScrollWheel");
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(engine::InputSystem::FindAction("ZoomMove"), nullptr);
    EXPECT_EQ(engine::InputSystem::FindAction("Nothing"), nullptr);
    scroll->Enable();
    engine::Vector2 last;
    int performed = 0, canceled = 0;
    scroll->performed.Subscribe([&](const InputAction::CallbackContext& c) {
        ++performed;
        last = c.ReadValueVector2();
    });
    scroll->canceled.Subscribe([&](const InputAction::CallbackContext&) { ++canceled; });
    input.FeedScroll({0, 1});
    runtime.Frame();
    // Scrolling lasts a single frame. The first frame performs with the value 1, and in the second
    // the value is back at zero, which cancels the action.
    runtime.Frame();
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(last, (engine::Vector2{0, 1}));
    EXPECT_EQ(canceled, 1);
    scroll->Disable();
}

TEST_F(InputActionTest, PointerDeltaNamesTheDeviceThatMoved) {
    InputAction move("ZoomMove2", InputActionType::Value, "<Pointer>/delta");
    move.Enable();
    std::vector<std::string> devices;
    move.performed.Subscribe([&](const InputAction::CallbackContext& c) { devices.push_back(c.deviceName); });
    input.FeedMouseMove({10, 10});
    runtime.Frame();
    // Putting a finger down moves nothing, so this frame adds no entry. The touchscreen appears
    // only after the move of 4 below.
    input.FeedTouch(0, TouchPhase::Began, {0, 0});
    runtime.Frame();
    input.FeedTouch(0, TouchPhase::Moved, {4, 0});
    runtime.Frame();
    EXPECT_EQ(devices, (std::vector<std::string>{"Mouse", "Touchscreen"}));
}

// Uses no fixture, because the action has to be created before the runtime and destroyed after it.
// The inner block ends the runtime while the action is still enabled.
TEST(InputActionLifetime, AnActionOutlivingTheRuntimeIsDetached) {
    auto action = std::make_unique<InputAction>("Late", InputActionType::Button, "<Mouse>/leftButton");
    {
        engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
        action->Enable();
        EXPECT_TRUE(action->enabled());
    }
    EXPECT_FALSE(action->enabled());
    action.reset();  // must not reach the input state that ended with the runtime
}
