/*
 * Checks how command-line flags fill the simulated device's profile. Good values are parsed and
 * compared field by field, an empty command line shows the defaults, and a table of faulty flags
 * must make parsing fail. The parser returns either options or an error, so a test asserts success
 * before it reads the options.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineDeviceFlags, SetTheSimulatedDevice) {
    auto options =
        app::ParseCommandLine({"--device", "chromebook", "--network", "cellular", "--cellular-confirm", "decline",
                               "--free-storage-mb", "499.9", "--multi-window", "--smallest-width-dp", "360",
                               "--sdk-level", "23", "--offline", "--download-kbps", "4"});
    ASSERT_TRUE(options) << options.error();
    const engine::DeviceProfile& device = options->device;
    EXPECT_EQ(device.kind, "chromebook");
    EXPECT_EQ(device.network, "cellular");
    EXPECT_EQ(device.cellularConfirmation, "decline");
    // The fallback of -1 differs from the expected value, so a flag that left the field unset
    // fails here instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(device.freeStorageMb.value_or(-1), 499.9);
    EXPECT_EQ(device.multiWindow, true);
    EXPECT_EQ(device.smallestWidthDp, 360);
    EXPECT_EQ(device.sdkLevel, 23);
    EXPECT_TRUE(device.offline);
    EXPECT_DOUBLE_EQ(device.downloadKbps.value_or(-1), 4);

    // With no arguments the storage figure must stay unset, which is distinct from a device with 0
    // MB free.
    auto defaults = app::ParseCommandLine({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->device.network, "auto");
    EXPECT_FALSE(defaults->device.freeStorageMb);
    EXPECT_FALSE(defaults->device.multiWindow);
    EXPECT_FALSE(defaults->device.smallestWidthDp);
    EXPECT_EQ(defaults->device.cutout, "none");
    EXPECT_TRUE(defaults->device.failingCalls.empty());
}

TEST(CommandLineDeviceFlags, CutoutsAndFailingCalls) {
    auto options = app::ParseCommandLine({"--cutout", "both", "--cutout-depth", "96", "--fail-call", "getDisplay",
                                          "--fail-call", "isInMultiWindowMode"});
    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(options->device.cutout, "both");
    EXPECT_EQ(options->device.cutoutDepthPx, 96);
    // A repeated --fail-call adds to the set; if the last one replaced the others, getDisplay
    // would be missing.
    EXPECT_EQ(options->device.failingCalls, (std::set<std::string>{"getDisplay", "isInMultiWindowMode"}));
}

TEST(CommandLineDeviceFlags, BadValuesAreRefused) {
    // The rows cover unknown words, flags with their value left off, numbers out of range and text
    // that is no number. "nan" needs a row of its own because many number readers accept it, and a
    // check such as value < 0 is false for it.
    const std::vector<std::vector<std::string>> bad = {
        {"--network", "lte"},
        {"--network"},
        {"--cellular-confirm", "maybe"},
        {"--free-storage-mb", "-1"},
        {"--free-storage-mb", "lots"},
        {"--free-storage-mb", "nan"},
        {"--download-kbps", "0"},
        {"--smallest-width-dp", "0"},
        {"--sdk-level", "x"},
        {"--cutout", "top"},
        {"--cutout-depth", "-3"},
        {"--fail-call"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(app::ParseCommandLine(args)) << args[0];
    // Ties the help text to the parser: a flag listed here that is dropped from the usage text
    // fails by name.
    for (const char* flag : {"--network", "--cellular-confirm", "--free-storage-mb", "--multi-window",
                             "--smallest-width-dp", "--sdk-level", "--cutout", "--cutout-depth", "--fail-call"})
        EXPECT_NE(app::UsageText().find(flag), std::string::npos) << flag;
}

}  // namespace
