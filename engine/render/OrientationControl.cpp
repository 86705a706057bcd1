/*
 * Keeps the screen's shape in line with the requested orientation. The setters make the platform
 * call first and store their change only if it succeeds, then run Enforce, which a frame hook also
 * runs at BeginFrame. The present orientation is not stored: it is worked out from the
 * compositor's screen size plus the last portrait or landscape side used.
 */
#include "engine/render/OrientationControl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/render/FrameCompositor.h"

namespace engine {
namespace {

constexpr const char* kPlatformCall = "setRequestedOrientation";

// Index into allowed_; rule out AutoRotation with IsFixed first, as it has no slot there.
int Slot(ScreenOrientation o) {
    return static_cast<int>(o) - 1;
}
bool IsFixed(ScreenOrientation o) {
    return o != ScreenOrientation::AutoRotation;
}

}  // namespace

OrientationControl::OrientationControl(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(FramePhase::BeginFrame, [this] { Enforce(); });
}

OrientationControl::~OrientationControl() {
    // The hook's lambda holds `this`, so it must not outlive the object.
    runtime_.RemoveHook(hook_);
}

ScreenOrientation OrientationControl::orientation() const {
    const auto& compositor = runtime_.Service<FrameCompositor>();
    return compositor.screenHeight() > compositor.screenWidth() ? lastPortrait_ : lastLandscape_;
}

Status OrientationControl::SetOrientation(ScreenOrientation o) {
    if (Status call = SimulatedDevice(runtime_.device()).Call(kPlatformCall); !call)
        return call;
    requested_ = o;
    // Enforce compares only portrait against landscape, so a change from LandscapeLeft to
    // LandscapeRight is recorded here or not at all.
    if (IsFixed(o))
        TurnTo(o);
    Enforce();
    return Status::Ok();
}

bool OrientationControl::autorotateTo(ScreenOrientation o) const {
    return IsFixed(o) && allowed_[Slot(o)];
}

Status OrientationControl::SetAutorotateTo(ScreenOrientation o, bool allowed) {
    if (!IsFixed(o))
        return Status::Fail("AutoRotation is not an orientation to allow");
    if (Status call = SimulatedDevice(runtime_.device()).Call(kPlatformCall); !call)
        return call;
    allowed_[Slot(o)] = allowed;
    Enforce();
    return Status::Ok();
}

void OrientationControl::Enforce() {
    if (IsFixed(requested_)) {
        if (IsPortrait(requested_) != IsPortrait(orientation()))
            TurnTo(requested_);
        return;
    }
    if (autorotateTo(orientation()))
        return;
    // The system turns to the first allowed orientation; with none allowed the screen stays as it is.
    for (ScreenOrientation o :
         {lastLandscape_, lastPortrait_, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight,
          ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown})
        if (autorotateTo(o)) {
            TurnTo(o);
            return;
        }
}

// Swaps the size only if the shape is wrong: Portrait on 1920 x 1080 sets 1080 x 1920, while a
// square screen stays. The side is remembered even without a swap.
void OrientationControl::TurnTo(ScreenOrientation o) {
    auto& compositor = runtime_.Service<FrameCompositor>();
    const int w = compositor.screenWidth(), h = compositor.screenHeight();
    if (IsPortrait(o) ? w > h : h > w) {
        compositor.SetScreenSize(h, w);
        Log::Info("Orientation", "turned to", static_cast<int>(o), "screen", h, "x", w);
    }
    (IsPortrait(o) ? lastPortrait_ : lastLandscape_) = o;
}

}  // namespace engine
