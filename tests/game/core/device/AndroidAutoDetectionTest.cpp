// The car tests: the automotive system feature and the projection display, their status, and their failures.
#include "game/core/device/AndroidAutoDetection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

using screentest::ScreenScene;

// One row gives the device and the platform calls made to fail, then the flags, status and log
// expected after one frame. Status 2 does not mean that both tests succeeded: with
// hasSystemFeature failing it is still 2, but only one result line is logged.
struct CarCase {
    const char* kind;
    std::set<std::string> failing;
    bool automotive, androidAuto;
    int status;
    const char* logged;  // an error line expected, or empty
    int results;         // result lines logged
};

// "yyyy-MM-dd HH:mm:ss.fff" right after "at " in a result line.
bool EndsWithLocalTime(const std::string& line) {
    // Each 'd' stands for one digit and the other characters must match as they are, 23 in all.
    const std::string pattern = "dddd-dd-dd dd:dd:dd.ddd";
    if (line.size() < pattern.size())
        return false;
    // The length check above has to come first: the sizes are unsigned, and for a shorter line the
    // subtraction would wrap round.
    const std::string tail = line.substr(line.size() - pattern.size());
    // The cast to unsigned char is needed because isdigit is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(tail[i])) : tail[i] != pattern[i])
            return false;
    return true;
}

TEST(AndroidAutoDetection, TellsCarDisplaysApartAndKeepsTheStatus) {
    // When currentActivity fails neither test gets through, so the status stays 0 and no result
    // line appears. When only the feature query fails, the projection test still runs and takes
    // the status to 2.
    const CarCase cases[] = {
        {"phone", {}, false, false, 2, "", 2},
        {"tablet", {}, false, false, 2, "", 2},
        {"automotive", {}, true, false, 2, "", 2},
        {"auto-projection", {}, false, true, 2, "", 2},
        // An activity without the display calls: the projection test fails and the status stays 1.
        {"auto-projection", {"getDisplay"}, false, false, 1, "IsAndroidAutoProjection Detection Error:", 1},
        {"auto-projection", {"getType"}, false, false, 1, "IsAndroidAutoProjection Detection Error:", 1},
        // A phone's own display never asks for the display type.
        {"phone", {"getType"}, false, false, 2, "", 2},
        {"automotive", {"hasSystemFeature"}, false, false, 2, "IsAutomotiveOS Detection Error:", 1},
        {"automotive", {"currentActivity"}, false, false, 0, "IsAutomotiveOS Detection Error:", 0},
    };
    for (const CarCase& c : cases) {
        engine::DeviceProfile device;
        device.kind = c.kind;
        device.failingCalls = c.failing;
        // The flags are static and detection does not clear them. A fresh scene for each row is
        // what lets the failing projection rows expect false straight after a row that expects
        // true.
        ScreenScene scene(2400, 1080, device);
        // Capturing starts before the component is added, so lines logged while it is being added
        // are counted too.
        engine::LogCapture log;
        engine::GameObject::Create("AndroidAutoDetection").AddComponent<AndroidAutoDetection>();
        scene.runtime->Frame();
        const std::string label = std::string(c.kind) + (c.failing.empty() ? "" : " failing " + *c.failing.begin());
        EXPECT_EQ(AndroidAutoDetection::isRunningOnAutomotiveOS, c.automotive) << label;
        EXPECT_EQ(AndroidAutoDetection::isRunningOnAndroidAuto, c.androidAuto) << label;
        EXPECT_EQ(AndroidAutoDetection::isAutoDetectionCompletedStatus, c.status) << label;
        if (*c.logged)
            EXPECT_TRUE(log.Contains(c.logged)) << label;
        else
            EXPECT_FALSE(log.Contains("Detection Error")) << label;
        int results = 0;
        for (const std::string& line : log.lines())
            if (line.find(" result: ") != std::string::npos) {
                ++results;
                EXPECT_TRUE(EndsWithLocalTime(line)) << line;
            }
        EXPECT_EQ(results, c.results) << label;
    }
}

// Calls the tests directly, without a component. The second round finds no car display, yet the
// flag from the first stays true, because detection only ever raises it.
TEST(AndroidAutoDetection, TheFlagsAreNeverCleared) {
    engine::DeviceProfile device;
    device.kind = "auto-projection";
    ScreenScene scene(2400, 1080, device);
    AndroidAutoDetection::IsAndroidAutoProjection();
    ASSERT_TRUE(AndroidAutoDetection::isRunningOnAndroidAuto);
    scene.runtime->device().kind = "phone";  // now on the phone's own display
    AndroidAutoDetection::IsAndroidAutoProjection();
    AndroidAutoDetection::IsAutomotiveOS();
    EXPECT_TRUE(AndroidAutoDetection::isRunningOnAndroidAuto);
}

TEST(AndroidAutoDetection, IsKeptAcrossSceneLoads) {
    ScreenScene scene(2400, 1080);
    engine::GameObject& object = engine::GameObject::Create("AndroidAutoDetection");
    object.AddComponent<AndroidAutoDetection>();
    // No frame has run here, so adding the component is enough to move its object to the kept
    // scene.
    EXPECT_EQ(object.scene(), &scene.runtime->scenes().keptScene());
}

}  // namespace
