// The simulated orientation control: what it records, how it turns the screen, and a device that refuses it.
#include "engine/render/OrientationControl.h"

#include <gtest/gtest.h>

#include "engine/render/FrameCompositor.h"
#include "engine/render/Screen.h"
#include "support/TestRuntime.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

// A new fixture is built for each test, so every test starts with a runtime of its own.
class OrientationControlTest : public testing::Test {
  protected:
    // Sets the size on the compositor rather than through Screen, so it plays the part of the
    // device being turned. Tests that expect the orientation control to answer run a frame
    // afterwards.
    void Resize(int w, int h) { runtime->Service<engine::FrameCompositor>().SetScreenSize(w, h); }
    engine::Vector2 Size() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
    // Clears both portrait flags before asking for AutoRotation, which leaves only the two
    // landscape ones to rotate to. An ASSERT in this helper returns from the helper alone; the
    // calling test carries on.
    void LockLandscape() {
        ASSERT_TRUE(Screen::SetAutorotateTo(ScreenOrientation::Portrait, false));
        ASSERT_TRUE(Screen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false));
        ASSERT_TRUE(Screen::SetOrientation(ScreenOrientation::AutoRotation));
    }
    testsupport::TestRuntime runtime;
};

TEST_F(OrientationControlTest, StartsFreeAndFollowsTheScreensShape) {
    Resize(1080, 2400);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(runtime->Service<engine::OrientationControl>().requested(), ScreenOrientation::AutoRotation);
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        EXPECT_TRUE(Screen::autorotateTo(o));
    Resize(2400, 1080);
    runtime->Frame();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Size(), (engine::Vector2{2400, 1080}));
}

TEST_F(OrientationControlTest, AFixedOrientationTurnsTheScreen) {
    Resize(1080, 2400);
    ASSERT_TRUE(Screen::SetOrientation(ScreenOrientation::LandscapeRight));
    // The size must be swapped as soon as the call returns: 1080 x 2400 reads as 2400 x 1080 with
    // no frame in between.
    EXPECT_EQ(Size(), (engine::Vector2{2400, 1080}));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    // Held upright again, it stays as requested.
    Resize(1080, 2400);
    // By the end of this frame the fixed request must have won over the upright size set above.
    runtime->Frame();
    EXPECT_EQ(Size(), (engine::Vector2{2400, 1080}));
    ASSERT_TRUE(Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown));
    EXPECT_EQ(Size(), (engine::Vector2{1080, 2400}));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
}

TEST_F(OrientationControlTest, UnderTheLandscapeLockAPortraitScreenTurnsLandscape) {
    Resize(2400, 1080);
    LockLandscape();
    // Autorotation is on here, so only the cleared portrait flags can keep this upright size from
    // standing.
    Resize(1080, 2400);
    runtime->Frame();
    EXPECT_EQ(Size(), (engine::Vector2{2400, 1080}));
    EXPECT_FALSE(engine::IsPortrait(Screen::orientation()));
    // Lifting the lock lets the screen stand upright.
    ASSERT_TRUE(Screen::SetAutorotateTo(ScreenOrientation::Portrait, true));
    Resize(1080, 2400);
    runtime->Frame();
    EXPECT_EQ(Size(), (engine::Vector2{1080, 2400}));
}

TEST_F(OrientationControlTest, ARefusedCallChangesNothing) {
    Resize(1080, 2400);
    // Makes the simulated device refuse this one call by name; the error checked below has to
    // carry that name.
    runtime->device().failingCalls = {"setRequestedOrientation"};
    engine::Status turned = Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(turned);
    EXPECT_NE(turned.error().find("setRequestedOrientation"), std::string::npos);
    EXPECT_FALSE(Screen::SetAutorotateTo(ScreenOrientation::Portrait, false));
    runtime->Frame();
    EXPECT_EQ(Size(), (engine::Vector2{1080, 2400}));
    // The flag still reads true, so a refused change must not be stored ahead of the device's
    // answer.
    EXPECT_TRUE(Screen::autorotateTo(ScreenOrientation::Portrait));
    EXPECT_EQ(runtime->Service<engine::OrientationControl>().requested(), ScreenOrientation::AutoRotation);
}

}  // namespace
