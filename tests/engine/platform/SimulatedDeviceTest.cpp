/*
 * Checks that a simulated device takes its answers from a profile: the kind supplies defaults,
 * other profile fields replace them, and cut-out or failing-call settings change particular
 * queries. Most tests fill in a profile and build a device from it directly. One starts a runtime
 * instead and asks for the current device, and there vibration is observed through captured log
 * lines.
 */
#include "engine/platform/SimulatedDevice.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/ScratchFolder.h"

namespace {

using engine::SimulatedDevice;

TEST(SimulatedDeviceTest, EachKindAnswersAsThatDevice) {
    struct Case {
        const char* kind;
        bool automotive, chromebook, multiWindow;
        int displayId, displayType, smallestWidth;
        bool vibrator;
    };
    // Projection is told apart by its display, id 2 of virtual type, and not by the automotive
    // feature, which it reports as absent.
    const Case cases[] = {
        {"phone", false, false, false, SimulatedDevice::kDefaultDisplay, SimulatedDevice::kDisplayTypeInternal, 411,
         true},
        {"tablet", false, false, false, SimulatedDevice::kDefaultDisplay, SimulatedDevice::kDisplayTypeInternal, 800,
         true},
        {"chromebook", false, true, true, SimulatedDevice::kDefaultDisplay, SimulatedDevice::kDisplayTypeInternal, 768,
         false},
        {"automotive", true, false, false, SimulatedDevice::kDefaultDisplay, SimulatedDevice::kDisplayTypeInternal, 600,
         false},
        {"auto-projection", false, false, false, 2, SimulatedDevice::kDisplayTypeVirtual, 411, false},
    };
    // Only the kind is set on each fresh profile, so every expected value is that kind's default.
    for (const auto& c : cases) {
        engine::DeviceProfile profile;
        profile.kind = c.kind;
        SimulatedDevice device(profile);
        EXPECT_EQ(device.hasSystemFeature("android.hardware.type.automotive"), c.automotive) << c.kind;
        EXPECT_EQ(device.hasSystemFeature("org.chromium.arc.device_management"), c.chromebook) << c.kind;
        EXPECT_FALSE(device.hasSystemFeature("android.hardware.unknown")) << c.kind;
        EXPECT_EQ(device.isInMultiWindowMode(), c.multiWindow) << c.kind;
        EXPECT_EQ(device.getDisplayId(), c.displayId) << c.kind;
        EXPECT_EQ(device.getDisplayType(), c.displayType) << c.kind;
        EXPECT_EQ(device.smallestScreenWidthDp(), c.smallestWidth) << c.kind;
        EXPECT_EQ(device.hasVibrator(), c.vibrator) << c.kind;
    }
}

TEST(SimulatedDeviceTest, FlagsOverrideTheKindsDefaults) {
    engine::DeviceProfile profile;
    profile.kind = "chromebook";
    // A chromebook defaults to multi-window and 768 dp, so the false and 360 read back below can
    // only come from these fields.
    profile.multiWindow = false;
    profile.smallestWidthDp = 360;
    profile.sdkLevel = 23;
    profile.release = "6.0";
    profile.country = "in";
    profile.language = "Arabic";
    SimulatedDevice device(profile);
    EXPECT_FALSE(device.isInMultiWindowMode());
    EXPECT_EQ(device.smallestScreenWidthDp(), 360);
    EXPECT_EQ(device.sdkInt(), 23);
    EXPECT_EQ(device.release(), "6.0");
    // The country was given in lower case and comes back in upper case.
    EXPECT_EQ(device.countryCode(), "IN");
    EXPECT_EQ(device.languageName(), "Arabic");
    EXPECT_EQ(device.languageCode(), "AR");
    EXPECT_NE(device.operatingSystem().find("API-23"), std::string::npos);

    // A language with no known code gives an empty code, not an error.
    profile.language = "Klingon";
    EXPECT_EQ(SimulatedDevice(profile).languageCode(), "");
}

TEST(SimulatedDeviceTest, CurrentReadsTheRunningDeviceAndVibrationIsLogged) {
    testsupport::ScratchFolder scratch("device");
    // The folder is declared before the runtime, so it is destroyed after it.
    engine::RuntimeOptions options{.dataFolder = scratch.path()};
    options.device.kind = "tablet";
    engine::Runtime runtime(options);
    SimulatedDevice device = SimulatedDevice::Current();
    EXPECT_EQ(device.profile().kind, "tablet");

    engine::LogCapture log;
    device.Vibrate(70);
    device.Vibrate({0, 100, 50, 100}, -1);
    device.CancelVibration();
    EXPECT_TRUE(log.Contains("Vibration 70 ms"));
    EXPECT_TRUE(log.Contains("Vibration pattern 0,100,50,100 repeat -1"));
    EXPECT_TRUE(log.Contains("Vibration cancel"));

    runtime.device().kind = "automotive";
    // A second capture is needed because the first already holds vibration lines.
    engine::LogCapture quiet;
    SimulatedDevice::Current().Vibrate(70);
    EXPECT_FALSE(quiet.Contains("Vibration")) << "a device without a vibrator does nothing";
}

TEST(SimulatedDeviceTest, CutoutsNarrowTheSafeArea) {
    struct Case {
        const char* cutout;
        int depth, width, height;
        engine::Rect safe;
    };
    // Landscape: a left cut-out of 80 on a width of 2400 moves x to 80 and leaves 2320. A depth of
    // 900 is cut to 2400 / 4 = 600 on each side, leaving 1200. In the upright rows y counts up
    // from the bottom, so a top cut-out shortens the height and a bottom one also moves y to 80.
    const Case cases[] = {
        {"none", 80, 2400, 1080, {0, 0, 2400, 1080}},    {"left", 80, 2400, 1080, {80, 0, 2320, 1080}},
        {"right", 80, 2400, 1080, {0, 0, 2320, 1080}},   {"both", 100, 2400, 1080, {100, 0, 2200, 1080}},
        {"left", 80, 1080, 2400, {0, 0, 1080, 2320}},     // upright: the cut-out is on the top edge
        {"right", 80, 1080, 2400, {0, 80, 1080, 2320}},   // and on the bottom edge
        {"both", 900, 2400, 1080, {600, 0, 1200, 1080}},  // never more than a quarter of the screen each
    };
    for (const Case& c : cases) {
        engine::DeviceProfile profile;
        profile.cutout = c.cutout;
        profile.cutoutDepthPx = c.depth;
        EXPECT_EQ(SimulatedDevice(profile).safeArea(c.width, c.height), c.safe) << c.cutout << " " << c.width;
    }
}

TEST(SimulatedDeviceTest, ListedPlatformCallsFail) {
    engine::DeviceProfile profile;
    // The listed name is a prefix of getDisplayId, which must still succeed, so names are compared
    // whole.
    profile.failingCalls = {"getDisplay"};
    SimulatedDevice device(profile);
    EXPECT_TRUE(device.Call("getDisplayId"));
    engine::Status failed = device.Call("getDisplay");
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.error().find("getDisplay"), std::string::npos);
}

}  // namespace
