/*
 * Finds out whether the app runs on a car system or a projected car display and keeps the answers
 * in static flags that DeviceTypeDetector reads. Start runs the automotive test and then the
 * projection test. Both try their platform calls in order and stop at the first that fails, before
 * their flag is written. The status number is set as each test finishes, so a reader can tell an
 * untested false from a tested one.
 */
#include "game/core/device/AndroidAutoDetection.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SimulatedDevice.h"

namespace {

constexpr const char* kLabel = "AndroidAutoDetection";

// The local time as "yyyy-MM-dd HH:mm:ss.fff".
std::string LocalTimeText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the two parts belong together.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

void AndroidAutoDetection::Awake() {
    // Only a root object is kept across scene loads; a child shares the fate of its parent.
    if (!transform().parent())
        gameObject().DontDestroyOnLoad();
}

void AndroidAutoDetection::Start() {
    IsAutomotiveOS();
    IsAndroidAutoProjection();
}

void AndroidAutoDetection::IsAutomotiveOS() {
    engine::Log::Info(kLabel, "IsAutomotiveOS: asking the package manager for", kAutomotiveFeature);
    const engine::SimulatedDevice device = engine::SimulatedDevice::Current();
    for (const char* call : {"currentActivity", "getPackageManager", "hasSystemFeature"})
        if (engine::Status status = device.Call(call); !status) {
            engine::Log::Error(kLabel, "IsAutomotiveOS Detection Error:" + status.error());
            return;
        }
    isRunningOnAutomotiveOS = device.hasSystemFeature(kAutomotiveFeature);
    isAutoDetectionCompletedStatus = 1;
    engine::Log::Info(kLabel, "IsAutomotiveOS result:", isRunningOnAutomotiveOS ? "true" : "false", "at",
                      LocalTimeText());
}

void AndroidAutoDetection::IsAndroidAutoProjection() {
    engine::Log::Info(kLabel, "IsAndroidAutoProjection: reading the activity's display");
    const engine::SimulatedDevice device = engine::SimulatedDevice::Current();
    for (const char* call : {"currentActivity", "getDisplay", "getDisplayId"})
        if (engine::Status status = device.Call(call); !status) {
            engine::Log::Error(kLabel, "IsAndroidAutoProjection Detection Error:" + status.error());
            return;
        }
    const int displayId = device.getDisplayId();
    engine::Log::Info(kLabel, "display id", displayId, "default display", engine::SimulatedDevice::kDefaultDisplay);
    // On the default display the app runs on the device's own screen and the flag is left as it is.
    if (displayId != engine::SimulatedDevice::kDefaultDisplay) {
        // The type is asked for only on another display, so a failing getType cannot stop the test
        // on the default one.
        if (engine::Status status = device.Call("getType"); !status) {
            engine::Log::Error(kLabel, "IsAndroidAutoProjection Detection Error:" + status.error());
            return;
        }
        const int type = device.getDisplayType();
        engine::Log::Info(kLabel, "display type", type, "virtual type", engine::SimulatedDevice::kDisplayTypeVirtual);
        // Written both ways: another display that is not virtual gives false.
        isRunningOnAndroidAuto = type == engine::SimulatedDevice::kDisplayTypeVirtual;
    }
    // This does not depend on the automotive test: after a failure there, the status goes from 0
    // straight to 2.
    isAutoDetectionCompletedStatus = 2;
    engine::Log::Info(kLabel, "IsAndroidAutoProjection result:", isRunningOnAndroidAuto ? "true" : "false", "at",
                      LocalTimeText());
}
