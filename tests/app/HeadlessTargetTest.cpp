#include <gtest/gtest.h>

#include "app/HeadlessTarget.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/TestRuntime.h"

TEST(HeadlessTarget, ScriptPixelsBecomeBottomLeftTouchesAndKeys) {
    engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
    runtime.Service<engine::FrameCompositor>().SetScreenSize(320, 200);
    app::HeadlessTarget target(runtime, {});
    ASSERT_TRUE(target.PointerDown(10, 20));
    runtime.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{10, 180}));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    ASSERT_TRUE(target.PointerMove(30, 0));
    runtime.Frame();
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{30, 200}));
    ASSERT_TRUE(target.PointerUp(30, 0));
    runtime.Frame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_FALSE(target.PointerUp(1, 1)) << "up without down";

    ASSERT_TRUE(target.KeyDown("Escape"));
    runtime.Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(target.KeyDown("Hyper"));
    ASSERT_TRUE(target.Text("hi"));
    runtime.Frame();
    EXPECT_EQ(engine::Input::inputString(), "hi");
    EXPECT_FALSE(target.Shot("x")) << "no --shot folder";
    EXPECT_EQ(target.TopScreen(), std::string()) << "no screen stack: nothing on top";
}

TEST(HeadlessTarget, ShotsSaveTheComposedFrame) {
    std::filesystem::path dir = testsupport::FreshFolder(".shots");
    std::filesystem::remove_all(dir);
    engine::Runtime runtime({.dataFolder = testsupport::FreshFolder()});
    runtime.Service<engine::FrameCompositor>().SetScreenSize(40, 30);
    runtime.Service<engine::FrameCompositor>().AddOverlay(0, [](engine::RenderTexture& frame) {
        frame.Clear({0, 255, 0, 255});
    });
    app::HeadlessTarget target(runtime, dir);
    runtime.Frame();
    ASSERT_TRUE(target.Shot("green"));
    auto bytes = engine::ReadFileBytes(dir / "green.png");
    ASSERT_TRUE(bytes);
    engine::Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*bytes));
    EXPECT_EQ(shot.width(), 40);
    EXPECT_EQ(shot.height(), 30);
    EXPECT_EQ(shot.GetPixel32(5, 5), engine::Color32(0, 255, 0, 255));
}
