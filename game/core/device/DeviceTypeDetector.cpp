/*
 * Chooses which screen rotations are allowed, from the smallest screen width, the window mode and
 * the car flags of AndroidAutoDetection. DetectDeviceType runs at Start and again when LateUpdate
 * sees the object's own size change. It reads the platform first, then fires
 * OnMultiWindowStateChanged if the mode changed, then applies one of two rotation policies.
 * Failing to get the activity or the configuration is logged and ends the detection with the
 * rotation untouched.
 */
#include "game/core/device/DeviceTypeDetector.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/core/device/AndroidAutoDetection.h"

namespace {

constexpr const char* kLabel = "DeviceTypeDetector";

bool OnCarDisplay() {
    return AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS;
}

void RunCarTestsWhenNotDone() {
    // Any status but 0 counts as done: after a successful automotive test, a failed projection
    // test is not repeated here.
    if (AndroidAutoDetection::isAutoDetectionCompletedStatus != 0)
        return;
    AndroidAutoDetection::IsAutomotiveOS();
    AndroidAutoDetection::IsAndroidAutoProjection();
}

}  // namespace

void DeviceTypeDetector::Awake() {
    Instance = this;  // the latest creation wins
    if (!transform().parent())
        gameObject().DontDestroyOnLoad();
}

void DeviceTypeDetector::OnDestroy() {
    // A newer detector may have taken Instance over; destroying the older one must not clear it.
    if (Instance == this)
        Instance = nullptr;
}

void DeviceTypeDetector::Start() {
    DetectDeviceType();
}

void DeviceTypeDetector::LateUpdate() {
    engine::RectTransform* rect = rectTransform();
    if (!rect)
        return;
    // The first frame's size is the one the first detection saw (its canvas settles during that frame).
    if (!watching_) {
        ownSize_.Accept(*rect);
        watching_ = true;
        return;
    }
    if (ownSize_.Changed(*rect))
        DetectDeviceType();
}

void DeviceTypeDetector::DetectDeviceType() {
    engine::Log::Info(kLabel, "detecting the device type");
    const engine::SimulatedDevice device = engine::SimulatedDevice::Current();
    auto fail = [](const engine::Status& status) {
        engine::Log::Error(kLabel, "Error detecting device type: " + status.error());
    };
    // 1. The activity, its configuration and the smallest screen width.
    if (engine::Status call = device.Call("currentActivity"); !call)
        return fail(call);
    if (engine::Status call = device.Call("getConfiguration"); !call)
        return fail(call);
    const int smallestWidthDp = device.smallestScreenWidthDp();
    engine::Log::Info(kLabel, "smallestScreenWidthDp:", smallestWidthDp);

    // 2. The car tests, unless they have run.
    RunCarTestsWhenNotDone();

    // 3. The window mode.
    const bool multiWindow = IsInMultiWindowMode(&device);
    engine::Log::Info(kLabel, "isInMultiWindowMode:", multiWindow);
    // Listeners hear changes only, and the field is set first so that they can already read the
    // new state.
    if (multiWindow != isInMultiWindow) {
        isInMultiWindow = multiWindow;
        OnMultiWindowStateChanged.Invoke(multiWindow);
    }

    // 4 to 6. The rotation policy.
    engine::Status policy = engine::Status::Ok();
    // A car display beats both limits. Multi-window is tested before the width, so a tablet in a
    // split window is landscape only too; outside multi-window a width of exactly
    // kTabletSmallestWidthDp counts as a tablet.
    if (!OnCarDisplay() && multiWindow) {
        engine::Log::Info(kLabel, "multi-window: landscape only");
        policy = DisableAutoRotation();
    } else if (!OnCarDisplay() && smallestWidthDp < kTabletSmallestWidthDp) {
        engine::Log::Info(kLabel, "phone: landscape only");
        policy = DisableAutoRotation();
    } else {
        engine::Log::Info(kLabel, OnCarDisplay() ? "car display: free rotation" : "tablet: free rotation");
        policy = EnableAutoRotation();
    }
    if (!policy)
        fail(policy);
}

bool DeviceTypeDetector::IsInMultiWindowMode(const engine::SimulatedDevice* activity) {
    if (!activity)
        return false;
    // Unlike the first calls in DetectDeviceType, a failure here does not end the detection: the
    // app counts as not in multi-window.
    if (engine::Status call = activity->Call("isInMultiWindowMode"); !call) {
        engine::Log::Warning(kLabel, "Multi-window detection not supported on this Android version: " + call.error());
        return false;
    }
    return activity->isInMultiWindowMode();
}

engine::Status DeviceTypeDetector::DisableAutoRotation() {
    using engine::Screen;
    using engine::ScreenOrientation;
    RunCarTestsWhenNotDone();
    // On a car display no rotation setting is changed, yet the call counts as a success.
    if (OnCarDisplay())
        return engine::Status::Ok();
    // Turns a portrait screen to landscape first; the flags below then limit later turns.
    if (engine::IsPortrait(Screen::orientation()))
        if (engine::Status turned = Screen::SetOrientation(ScreenOrientation::LandscapeLeft); !turned)
            return turned;
    for (auto [orientation, allowed] :
         {std::pair{ScreenOrientation::Portrait, false}, std::pair{ScreenOrientation::PortraitUpsideDown, false},
          std::pair{ScreenOrientation::LandscapeLeft, true}, std::pair{ScreenOrientation::LandscapeRight, true}})
        if (engine::Status set = Screen::SetAutorotateTo(orientation, allowed); !set)
            return set;
    // Comes after the four flags, so that free turning starts with both portraits already barred.
    // If setting a flag fails, this is not reached and the flags set before it stay.
    return Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

engine::Status DeviceTypeDetector::EnableAutoRotation() {
    using engine::Screen;
    using engine::ScreenOrientation;
    // Allows all four again, including the two portraits that DisableAutoRotation barred, before
    // rotation is set free.
    for (ScreenOrientation orientation : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                          ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        if (engine::Status set = Screen::SetAutorotateTo(orientation, true); !set)
            return set;
    return Screen::SetOrientation(ScreenOrientation::AutoRotation);
}
