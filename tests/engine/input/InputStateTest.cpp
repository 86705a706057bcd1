/*
 * Feeds raw keyboard, mouse, touch and pen events and checks what the polling interface reports
 * frame by frame. Fed events wait until the next frame, and states such as "went down" last for
 * one frame, so each test alternates between feeding, advancing and asking. The fixture gives each
 * test a fresh runtime and reaches its input state directly, while the answers are read through
 * static functions.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "support/TestRuntime.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class InputTest : public testing::Test {
  protected:
    engine::Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    // Must stay below the runtime it is taken from, since members are initialised in the order of
    // declaration.
    engine::InputState& input = runtime.Service<engine::InputState>();
};

}  // namespace

TEST_F(InputTest, KeysGoDownStayHeldAndGoUpOneFrameEach) {
    input.FeedKey(KeyCode::LeftShift, true);
    runtime.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::RightShift)) << "left and right Shift are told apart";
    runtime.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    input.FeedKey(KeyCode::LeftShift, false);
    runtime.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    runtime.Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftShift));
}

TEST_F(InputTest, APressReleasedWithinOneFrameIsStillSeenHeld) {
    input.FeedKey(KeyCode::LineFeed, true);
    input.FeedKey(KeyCode::LineFeed, false);
    input.FeedMouseButton(0, true);
    input.FeedMouseButton(0, false);
    // Press and release arrive before the same frame. The release is held back to the next frame,
    // because otherwise code that polls once per frame would miss the press entirely.
    runtime.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LineFeed));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LineFeed));
    runtime.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LineFeed));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
    input.FeedTouch(3, TouchPhase::Began, {10, 20});
    input.FeedTouch(3, TouchPhase::Ended, {10, 20});  // ends next frame: every touch is seen as Began once
    runtime.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The index into GetTouch is a position in the list of current touches, while the finger id is
    // the number given with the event: here index 0 holds finger 3.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    runtime.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    runtime.Frame();
    // A touch is still listed in the frame that reports it as Ended, and is gone in the one after.
    EXPECT_EQ(Input::touchCount(), 0);

    input.FeedTouch(1, TouchPhase::Began, {0, 0});
    runtime.Frame();
    runtime.Frame();
    // A finger without new events becomes Stationary on its own in the next frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.FeedTouch(1, TouchPhase::Moved, {5, 0});
    input.FeedTouch(1, TouchPhase::Moved, {7, 1});
    runtime.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fall into one frame, so the delta covers the way from the last frame's position,
    // (0, 0) to (7, 1), and not just the last step of (2, 1). The raw position still holds the
    // place where the touch began.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{7, 1}));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{0, 0}));
}

TEST_F(InputTest, MultiTouchAndMouseSimulation) {
    input.FeedTouch(0, TouchPhase::Began, {1, 1});
    input.FeedTouch(1, TouchPhase::Began, {50, 60}, 0, 0.5f, engine::TouchType::Stylus);
    runtime.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).radius, 0) << "a pen reports radius 0";
    EXPECT_GT(Input::GetTouch(0).radius, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger acts as the mouse";
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(1, 1, 0));
    Input::SetMultiTouchEnabled(false);
    runtime.Frame();
    // With multi-touch off, one of the two fingers is still reported.
    EXPECT_EQ(Input::touchCount(), 1);
    Input::SetSimulateMouseWithTouches(false);
    input.FeedTouch(0, TouchPhase::Ended, {1, 1});
    input.FeedTouch(2, TouchPhase::Began, {9, 9});
    runtime.Frame();
    runtime.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, PenAndDeviceNotices) {
    std::vector<std::pair<std::string, engine::InputDeviceChange>> notices;
    // Subscribes before the first pen event, since that event makes the system announce a new
    // device.
    engine::InputSystem::onDeviceChange()->Subscribe(
        [&](const engine::InputDeviceInfo& d, engine::InputDeviceChange c) { notices.emplace_back(d.name, c); });
    EXPECT_EQ(engine::Pen::current(), nullptr);
    input.FeedPen({30, 40}, 0.6f, {0.3f, 0.4f}, true);
    runtime.Frame();
    const engine::Pen* pen = engine::Pen::current();
    ASSERT_NE(pen, nullptr);
    EXPECT_FLOAT_EQ(pen->pressure, 0.6f);
    // The tilt (0.3, 0.4) has the length 0.5, as sqrt(0.09 + 0.16) = 0.5.
    EXPECT_FLOAT_EQ(pen->tilt.magnitude(), 0.5f);
    EXPECT_TRUE(pen->tip.wasPressedThisFrame);
    EXPECT_EQ(engine::Pointer::current()->deviceName, "Pen");
    input.FeedDeviceChange({engine::InputDeviceKind::Pen, "Pen", 4}, engine::InputDeviceChange::Disconnected);
    input.FeedDeviceChange({engine::InputDeviceKind::Pen, "Pen", 4}, engine::InputDeviceChange::Reconnected);
    input.FeedDeviceChange({engine::InputDeviceKind::Pen, "Pen", 4}, engine::InputDeviceChange::Enabled);
    runtime.Frame();
    // One notice comes from the first pen input, which adds the device by itself, and three from
    // the changes fed above. They arrive in the order in which they were fed.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[0], std::make_pair(std::string("Pen"), engine::InputDeviceChange::Added));
    EXPECT_EQ(notices[1].second, engine::InputDeviceChange::Disconnected);
    EXPECT_EQ(notices[3].second, engine::InputDeviceChange::Enabled);
    // The pen is available again because the reconnect followed the disconnect within the same
    // frame.
    EXPECT_NE(engine::Pen::current(), nullptr);
}

TEST_F(InputTest, PinchReadsTwoTouchSlotsAfterEachUpdate) {
    float change = 0;
    engine::InputSystem::onAfterUpdate()->Subscribe([&] {
        const engine::Touchscreen* ts = engine::Touchscreen::current();
        // The handler also runs after updates in which fewer than two fingers are down, and then
        // has to leave the result alone.
        if (!ts || !ts->touches[0].press.isPressed || !ts->touches[1].press.isPressed)
            return;
        const auto& a = ts->touches[0];
        const auto& b = ts->touches[1];
        float now = Vector2::Distance(a.position, b.position);
        // Subtracting each finger's delta gives its position one frame earlier. In the last frame
        // the fingers are at 80 and 220, 140 apart; before that they were at 100 and 200, 100
        // apart, so the change is 40.
        float before = Vector2::Distance(a.position - a.delta, b.position - b.delta);
        change = now - before;
    });
    input.FeedTouch(0, TouchPhase::Began, {100, 100});
    input.FeedTouch(1, TouchPhase::Began, {200, 100});
    runtime.Frame();
    input.FeedTouch(0, TouchPhase::Moved, {80, 100});
    input.FeedTouch(1, TouchPhase::Moved, {220, 100});
    runtime.Frame();
    EXPECT_FLOAT_EQ(change, 40);
}

TEST_F(InputTest, KeyNames) {
    struct Case {
        const char* name;
        // Several names can mean one key: "Escape" and "Back" are the same. A single digit names
        // the digit key, so "7" is Alpha7, but "10" is taken as a key number and gives LineFeed.
        // Letters work in either case.
        KeyCode key;
    } cases[] = {{"Escape", KeyCode::Escape},
                 {"Back", KeyCode::Escape},
                 {"Return", KeyCode::Return},
                 {"KeypadEnter", KeyCode::KeypadEnter},
                 {"10", KeyCode::LineFeed},
                 {"a", KeyCode::A},
                 {"Z", KeyCode::Z},
                 {"7", KeyCode::Alpha7},
                 {"RightShift", KeyCode::RightShift},
                 {"F5", KeyCode::F5}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::KeyCodeFromName(c.name), c.key) << c.name;
    EXPECT_FALSE(engine::KeyCodeFromName("NoSuchKey"));
    // The way back gives one name per key, checked here for a key with a single name in the table.
    EXPECT_EQ(engine::KeyCodeName(KeyCode::KeypadEnter), "KeypadEnter");
}
