/*
 * Drives an engine runtime through a HeadlessTarget and reads the outcome back from the engine's
 * Input state or from a saved PNG. Each test builds its own Runtime on a fresh folder and sets the
 * screen size before any input or frame. Pointer, key and text calls are checked after the next
 * runtime.Frame(), so the order is always act, run a frame, look. Two tests call the target
 * directly; the other two parse a text script and let a ScriptPlayer make the calls, one Step()
 * before each frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessTarget.h"
#include "app/Script.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/TestRuntime.h"

TEST(HeadlessTarget, ScriptPixelsBecomeBottomLeftTouchesAndKeys) {
    engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
    // The height matters to the expected positions: scripts count y from the top and touches from
    // the bottom, so y 20 becomes 200 - 20 = 180.
    runtime.Service<engine::FrameCompositor>().SetScreenSize(320, 200);
    // The empty path stands for no shot folder, which is why Shot() returns false further down.
    app::HeadlessTarget target(runtime, {});
    ASSERT_TRUE(target.PointerDown(0, 10, 20));
    runtime.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{10, 180}));
    // The first finger also reads as mouse button 0, so code that polls the mouse sees a scripted
    // tap.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    ASSERT_TRUE(target.PointerMove(0, 30, 0));
    runtime.Frame();
    // The flip is height minus y with no extra 1: the top row, y 0, lands on 200 and not on 199.
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{30, 200}));
    ASSERT_TRUE(target.PointerUp(0, 30, 0));
    runtime.Frame();
    // A lifted finger stays readable for the frame of its release, with phase Ended; game code
    // needs that frame to notice the tap's end.
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_FALSE(target.PointerUp(0, 1, 1)) << "up without down";

    ASSERT_TRUE(target.KeyDown("Escape"));
    runtime.Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    // A key name the target doesn't know is reported by the return value, so a typing error in a
    // script can't pass as a key press.
    EXPECT_FALSE(target.KeyDown("Hyper"));
    ASSERT_TRUE(target.Text("hi"));
    runtime.Frame();
    EXPECT_EQ(engine::Input::inputString(), "hi");
    EXPECT_FALSE(target.Shot("x")) << "no --shot folder";
    EXPECT_EQ(target.TopScreen(), std::string()) << "no screen stack: nothing on top";
}

TEST(HeadlessTarget, ShotsSaveTheComposedFrame) {
    std::filesystem::path dir = testsupport::FreshFolder(".shots");
    // The folder is removed again so that the shot can only succeed if the target's side creates
    // it.
    std::filesystem::remove_all(dir);
    engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
    runtime.Service<engine::FrameCompositor>().SetScreenSize(40, 30);
    // Filling the whole frame with one colour makes the later check independent of the pixel
    // picked and of which way up the PNG is stored.
    runtime.Service<engine::FrameCompositor>().AddOverlay(0, [](engine::RenderTexture& frame) {
        frame.Clear({0, 255, 0, 255});
    });
    app::HeadlessTarget target(runtime, dir);
    // The overlay runs while a frame is composed, so a frame has to pass before Shot() has
    // anything green to save.
    runtime.Frame();
    ASSERT_TRUE(target.Shot("green"));
    auto bytes = engine::ReadFileBytes(dir / "green.png");
    ASSERT_TRUE(bytes);
    // The 1x1 size is only a starting value; LoadImage() resizes the texture to the picture, as
    // the 40 by 30 check shows.
    engine::Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*bytes));
    EXPECT_EQ(shot.width(), 40);
    EXPECT_EQ(shot.height(), 30);
    EXPECT_EQ(shot.GetPixel32(5, 5), engine::Color32(0, 255, 0, 255));
}

// Two fingers of a script move at once, as a pinch on the device: both touches arrive in the same frames.
TEST(HeadlessTarget, AScriptedPinchArrivesAsTwoTouches) {
    engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
    runtime.Service<engine::FrameCompositor>().SetScreenSize(400, 300);
    app::HeadlessTarget target(runtime, {});
    // The finger number may be left out: "up 150 150" lifts finger 0, while "up 1 250 150" names
    // finger 1. Steps with no wait between them fall into the same frame.
    auto commands = app::ParseScript(
        "down 0 100 150\ndown 1 300 150\nwait 1\nmove 0 150 150\nmove 1 250 150\nwait 1\n"
        "up 1 250 150\nup 150 150\nwait 1\n");
    ASSERT_TRUE(commands) << commands.error();
    app::ScriptPlayer player(std::move(commands.value()), target);
    std::vector<std::vector<engine::Touch>> frames;
    // Step() carries out commands up to the next wait and the frame then delivers them, so
    // frames[0] holds both downs, frames[1] both moves and frames[2] both ups.
    while (player.Step() == app::ScriptPlayer::Outcome::Running) {
        runtime.Frame();
        // The touches are copied because Input shows the current frame alone; the next Frame()
        // replaces them.
        std::vector<engine::Touch> touches;
        for (int i = 0; i < engine::Input::touchCount(); ++i)
            touches.push_back(engine::Input::GetTouch(i));
        frames.push_back(touches);
    }
    // The size checks are ASSERTs since the lines below index into the vectors; a short run must
    // stop here and not read past the end.
    ASSERT_GE(frames.size(), 3u);
    ASSERT_EQ(frames[0].size(), 2u);
    EXPECT_EQ(frames[0][0].fingerId, 0);
    EXPECT_EQ(frames[0][1].fingerId, 1);
    EXPECT_EQ(frames[0][0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(frames[0][1].position, (engine::Vector2{300, 150}));
    ASSERT_EQ(frames[1].size(), 2u);
    EXPECT_EQ(frames[1][0].position, (engine::Vector2{150, 150}));
    EXPECT_EQ(frames[1][1].position, (engine::Vector2{250, 150}));
    EXPECT_EQ(frames[1][1].phase, engine::TouchPhase::Moved);
    ASSERT_EQ(frames[2].size(), 2u);
    EXPECT_EQ(frames[2][0].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(frames[2][1].phase, engine::TouchPhase::Ended);
}

// A script's pen steps arrive as the window sends a pen's: a stylus touch, and the pen announced on its first
// sample, so the game's stylus hint can answer a scripted pen.
TEST(HeadlessTarget, ScriptedPenStepsAnnounceAPenAndTouchAsAStylus) {
    engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
    runtime.Service<engine::FrameCompositor>().SetScreenSize(400, 300);
    app::HeadlessTarget target(runtime, {});
    std::vector<engine::InputDeviceKind> announced;
    // The callback captures the list by reference, so the list is declared first and outlives the
    // subscription. Subscribing before the first step matters too, as the pen is announced with
    // its first sample.
    engine::Subscription devices(*engine::InputSystem::onDeviceChange(),
                                 [&](const engine::InputDeviceInfo& device, engine::InputDeviceChange change) {
                                     if (change == engine::InputDeviceChange::Added)
                                         announced.push_back(device.kind);
                                 });
    auto commands = app::ParseScript("down pen 100 150\nwait 1\nmove pen 120 150\nwait 1\nup pen 120 150\nwait 1\n");
    ASSERT_TRUE(commands) << commands.error();
    EXPECT_FALSE(app::ParseScript("down pen 100\n")) << "a pen step needs X and Y";
    app::ScriptPlayer player(std::move(commands.value()), target);
    std::vector<engine::Touch> first;
    while (player.Step() == app::ScriptPlayer::Outcome::Running) {
        runtime.Frame();
        // Keeps the first touch seen and ignores later frames, so the position checked is the
        // pen's landing point (100, 150) and not the moved one (120, 150).
        if (first.empty() && engine::Input::touchCount() > 0)
            first.push_back(engine::Input::GetTouch(0));
    }
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, engine::TouchType::Stylus);
    EXPECT_EQ(first[0].position, (engine::Vector2{100, 150}));
    // Three pen steps must give exactly one Added event; a count of 3 would mean the pen is
    // announced anew with each sample.
    EXPECT_EQ(std::count(announced.begin(), announced.end(), engine::InputDeviceKind::Pen), 1);
}
