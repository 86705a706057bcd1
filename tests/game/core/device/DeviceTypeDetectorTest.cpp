// The device-type rule: phones and split screens are locked to landscape, tablets and car displays rotate
// freely; the multi-window mode is tracked; a failing platform call leaves the rotation policy as it was.
#include "game/core/device/DeviceTypeDetector.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;
using screentest::ScreenScene;

// Needs both upright directions off and both landscape ones on. This is not the opposite of
// RotatesFreely: with a mixture of settings both are false, which is why the table test checks the
// two of them.
bool LockedToLandscape() {
    return !Screen::autorotateTo(ScreenOrientation::Portrait) &&
           !Screen::autorotateTo(ScreenOrientation::PortraitUpsideDown) &&
           Screen::autorotateTo(ScreenOrientation::LandscapeLeft) &&
           Screen::autorotateTo(ScreenOrientation::LandscapeRight);
}

bool RotatesFreely() {
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        if (!Screen::autorotateTo(o))
            return false;
    return true;
}

// A row where locked is false expects all four directions to be allowed, not just a missing lock.
struct DeviceCase {
    const char* name;
    const char* kind;
    std::optional<int> smallestWidthDp;
    bool multiWindow;
    bool locked;
};

TEST(DeviceTypeDetector, LocksPhonesAndSplitScreensAndFreesTabletsAndCars) {
    // The width limit is 500 dp and belongs to the tablets: 499 is locked, 500 is free. A split
    // screen locks even an 800 dp tablet. A car display outranks both rules, so 400 dp on an
    // automotive system and a projection in a window stay free.
    const DeviceCase cases[] = {
        {"a 411 dp phone", "phone", 411, false, true},
        {"a 499 dp phone", "phone", 499, false, true},
        {"a 600 dp tablet", "tablet", 600, false, false},
        {"a 500 dp tablet", "tablet", 500, false, false},
        {"a phone in split screen", "phone", 411, true, true},
        {"a tablet in split screen", "tablet", 800, true, true},
        {"an automotive system with a narrow screen", "automotive", 400, false, false},
        {"a projection to a car in a free-form window", "auto-projection", 411, true, false},
    };
    for (const DeviceCase& c : cases) {
        engine::DeviceProfile device;
        device.kind = c.kind;
        device.smallestWidthDp = c.smallestWidthDp;
        device.multiWindow = c.multiWindow;
        // Starting upright makes the lock visible: a locked device ends at 2400 x 1080, a free one
        // keeps 1080 x 2400.
        ScreenScene scene(1080, 2400, device);  // held upright
        DeviceTypeDetector& detector = scene.AddDeviceTypeDetector();
        std::vector<bool> changes;
        // Subscribed before the first frame, so that the first reading of the window mode is
        // heard. The known state starts as false, so a device in a window gives one event and the
        // others give none.
        auto listen = engine::Subscription(detector.OnMultiWindowStateChanged, [&](bool m) { changes.push_back(m); });
        scene.runtime->RunFrames(2);

        EXPECT_EQ(LockedToLandscape(), c.locked) << c.name;
        EXPECT_EQ(RotatesFreely(), !c.locked) << c.name;
        EXPECT_EQ(Screen::orientation(), c.locked ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait)
            << c.name;
        EXPECT_EQ(scene.ScreenSize(), c.locked ? (engine::Vector2{2400, 1080}) : (engine::Vector2{1080, 2400}))
            << c.name;
        EXPECT_EQ(detector.IsInMultiWindow(), c.multiWindow) << c.name;
        EXPECT_EQ(changes, c.multiWindow ? std::vector<bool>{true} : std::vector<bool>{}) << c.name;
        EXPECT_EQ(DeviceTypeDetector::Instance.get(), &detector) << c.name;
    }
}

TEST(DeviceTypeDetector, TheLandscapeLockTurnsAPortraitScreenBack) {
    ScreenScene scene(2400, 1080);
    scene.AddDeviceTypeDetector();
    scene.runtime->RunFrames(2);
    ASSERT_TRUE(LockedToLandscape());
    // The directions were already restricted when the size changes, so the turn back to landscape
    // has to come from the detector or the screen within a single frame.
    scene.Resize(1080, 2400);  // the user turns the phone upright
    scene.runtime->Frame();
    EXPECT_EQ(scene.ScreenSize(), (engine::Vector2{2400, 1080}));
}

TEST(DeviceTypeDetector, LooksAgainWhenItsRectangleChangesSize) {
    ScreenScene scene(2400, 1080);
    DeviceTypeDetector& detector = scene.AddDeviceTypeDetector();
    scene.runtime->RunFrames(2);
    ASSERT_TRUE(LockedToLandscape());
    // The app moves to a bigger display in a free-form window, and its window changes size.
    scene.runtime->device().smallestWidthDp = 720;
    // Both values are changed in the profile first; the resize below is what makes the detector
    // read them. The width of 720 dp alone would free the rotation, but the window mode takes
    // precedence and the lock stays.
    scene.runtime->device().multiWindow = true;
    scene.Resize(1800, 1200);
    scene.runtime->RunFrames(2);
    EXPECT_TRUE(detector.isInMultiWindow);
    EXPECT_TRUE(LockedToLandscape());
    scene.runtime->device().multiWindow = false;
    // The size has to differ from the last one to cause another look. The width is still 720 dp,
    // so with the window mode gone the rotation becomes free.
    scene.Resize(1920, 1200);
    scene.runtime->RunFrames(2);
    EXPECT_FALSE(detector.isInMultiWindow);
    EXPECT_TRUE(RotatesFreely());
}

// Each new detector takes over Instance. ResolutionDetector does the reverse and leaves it with
// the first.
TEST(DeviceTypeDetector, TheLatestDetectorIsTheInstance) {
    ScreenScene scene(2400, 1080);
    scene.AddDeviceTypeDetector();
    DeviceTypeDetector& second = scene.AddDeviceTypeDetector();
    EXPECT_EQ(DeviceTypeDetector::Instance.get(), &second);
}

TEST(DeviceTypeDetector, RunsTheCarTestsOnlyWhileTheyHaveNotRun) {
    engine::DeviceProfile device;
    device.kind = "automotive";
    // 400 dp is below the 500 dp limit, so nothing but the automotive flag can free the rotation
    // in this test.
    device.smallestWidthDp = 400;
    {
        ScreenScene scene(1080, 1920, device);
        scene.AddDeviceTypeDetector();
        scene.runtime->RunFrames(2);
        EXPECT_TRUE(AndroidAutoDetection::isRunningOnAutomotiveOS);
        EXPECT_EQ(AndroidAutoDetection::isAutoDetectionCompletedStatus, 2);
        EXPECT_TRUE(RotatesFreely());
    }
    {
        ScreenScene scene(1080, 1920, device);
        // Set after the scene is built and before the detector is added, which then skips the car
        // tests. The flag stays false, and the same automotive device is locked like any narrow
        // phone.
        AndroidAutoDetection::isAutoDetectionCompletedStatus = 2;  // ran already and found no car display
        scene.AddDeviceTypeDetector();
        scene.runtime->RunFrames(2);
        EXPECT_FALSE(AndroidAutoDetection::isRunningOnAutomotiveOS);
        EXPECT_TRUE(LockedToLandscape());
    }
}

// One failing call, the start of the line it logs, and the state it leaves behind.
struct FailureCase {
    const char* call;
    const char* logged;
    bool locked;       // the policy the phone in split screen ends with
    bool multiWindow;  // what the detector read of the window mode
};

TEST(DeviceTypeDetector, AFailingPlatformCallIsLoggedAndChangesNothing) {
    // The multiWindow column shows how far the detector came. The first two calls fail before the
    // window mode is read, so it stays false. setRequestedOrientation fails after that, so it is
    // true, but no lock has been applied.
    const FailureCase cases[] = {
        {"currentActivity", "Error detecting device type: ", false, false},
        {"getConfiguration", "Error detecting device type: ", false, false},
        {"setRequestedOrientation", "Error detecting device type: ", false, true},
        // The window mode reads as false: the phone is still locked by its width.
        {"isInMultiWindowMode", "Multi-window detection not supported on this Android version: ", true, false},
    };
    for (const FailureCase& c : cases) {
        engine::DeviceProfile device;
        // The device really is in a window, so a false reading below means that the mode was not
        // read.
        device.multiWindow = true;
        device.failingCalls = {c.call};
        ScreenScene scene(1080, 2400, device);
        engine::LogCapture log;
        DeviceTypeDetector& detector = scene.AddDeviceTypeDetector();
        scene.runtime->RunFrames(2);
        EXPECT_TRUE(log.Contains(c.logged)) << c.call;
        // The log has to name the call that failed as well as carry the general message.
        EXPECT_TRUE(log.Contains(c.call)) << c.call;
        EXPECT_EQ(LockedToLandscape(), c.locked) << c.call;
        EXPECT_EQ(scene.ScreenSize(), c.locked ? (engine::Vector2{2400, 1080}) : (engine::Vector2{1080, 2400}))
            << c.call;
        EXPECT_EQ(detector.isInMultiWindow, c.multiWindow) << c.call;
    }
}

}  // namespace
