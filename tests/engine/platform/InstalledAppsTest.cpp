// The package manager of the simulated device: which other apps are installed, and launching one.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/SimulatedDevice.h"
#include "support/TestRuntime.h"

namespace {

// Builds the device options through the real command line parser, so these tests cover the flags
// as well as the device. Just the device part is carried over; other runtime options keep their
// defaults.
engine::RuntimeOptions DeviceWith(const std::vector<std::string>& args) {
    auto options = app::ParseCommandLine(args);
    EXPECT_TRUE(options) << options.error();
    engine::RuntimeOptions runtime;
    runtime.device = options->device;
    return runtime;
}

TEST(InstalledApps, InstalledAppsAnswerAndLaunchOthersAreRefused) {
    testsupport::TestRuntime runtime(
        DeviceWith({"--installed-app", "com.example.paint", "--installed-app", "org.sample.puzzles_2"}));
    const auto device = engine::SimulatedDevice::Current();
    struct Case {
        const char* id;
        bool installed;
    };
    for (const Case& c : {Case{"com.example.paint", true}, Case{"org.sample.puzzles_2", true},
                          Case{"com.example.other", false}, Case{"com.example", false}}) {
        auto answer = device.isAppInstalled(c.id);
        // The answer has two layers: whether the question could be asked, and the bool inside. A
        // missing app is a successful answer holding false.
        ASSERT_TRUE(answer) << answer.error();
        // "com.example" is a prefix of an installed id and must not match.
        EXPECT_EQ(*answer, c.installed) << c.id;
    }
    auto& services = engine::OutwardServices::Instance();
    EXPECT_TRUE(services.LaunchApp("com.example.paint"));
    EXPECT_FALSE(services.LaunchApp("com.example.other"));
    EXPECT_FALSE(services.LaunchApp("../../bin/sh"));
    // Refused launches leave no record.
    EXPECT_EQ(services.launchedApps(), (std::vector<std::string>{"com.example.paint"}));
}

TEST(InstalledApps, AFailingPackageManagerAnswersWithAnError) {
    // The app is listed as installed, but the named call is made to fail, so neither the question
    // nor the launch can succeed.
    testsupport::TestRuntime runtime(
        DeviceWith({"--installed-app", "com.example.paint", "--fail-call", "getLaunchIntentForPackage"}));
    // Here the result itself is an error, unlike the false value held by a successful answer.
    EXPECT_FALSE(engine::SimulatedDevice::Current().isAppInstalled("com.example.paint"));
    EXPECT_FALSE(engine::OutwardServices::Instance().LaunchApp("com.example.paint"));
    EXPECT_TRUE(engine::OutwardServices::Instance().launchedApps().empty());
}

TEST(InstalledApps, TheFlagTakesPackageIdsOnly) {
    // Covers an empty id, a space, empty parts at the start, middle and end, and characters
    // outside the id form.
    for (const char* bad : {"", "a b", ".com.x", "com..x", "com.x.", "com/x", "x;rm"})
        EXPECT_FALSE(app::ParseCommandLine({"--installed-app", bad})) << bad;
    // The flag with no value after it is refused too.
    EXPECT_FALSE(app::ParseCommandLine({"--installed-app"}));
    EXPECT_NE(app::UsageText().find("--installed-app"), std::string::npos);
    EXPECT_NE(app::UsageText().find("--open-url"), std::string::npos);
}

}  // namespace
