// The device's orientation control, simulated: it records the requested orientation and the orientations the
// system may rotate to, and turns the screen (swaps its width and height) when the screen's shape breaks them.
// Every change goes through the platform call "setRequestedOrientation", which a device may fail; a failed
// change leaves everything as it was. One per runtime, made on first use as a runtime service.
#pragma once

#include "engine/core/Result.h"
#include "engine/render/ScreenOrientation.h"

namespace engine {

class Runtime;

class OrientationControl {
  public:
    explicit OrientationControl(Runtime& runtime);
    ~OrientationControl();
    OrientationControl(const OrientationControl&) = delete;
    OrientationControl& operator=(const OrientationControl&) = delete;

    // The orientation the screen is shown in (never AutoRotation): portrait while taller than wide.
    ScreenOrientation orientation() const;
    // What the app asked for: a fixed orientation or AutoRotation (the default).
    ScreenOrientation requested() const { return requested_; }
    // A fixed orientation turns the screen to it at once; AutoRotation lets the system rotate among the allowed
    // orientations (turning the screen when its present one is not allowed).
    Status SetOrientation(ScreenOrientation orientation);
    // Whether the system may rotate to `orientation` under AutoRotation (all four by default).
    bool autorotateTo(ScreenOrientation orientation) const;
    Status SetAutorotateTo(ScreenOrientation orientation, bool allowed);

    // Turns the screen when its shape breaks the request; run before every frame and after each change.
    void Enforce();

  private:
    void TurnTo(ScreenOrientation orientation);

    Runtime& runtime_;
    int hook_ = 0;
    ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
    ScreenOrientation lastPortrait_ = ScreenOrientation::Portrait;  // which way up a portrait screen is
    ScreenOrientation lastLandscape_ = ScreenOrientation::LandscapeLeft;
    bool allowed_[4] = {true, true, true, true};  // Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight
};

}  // namespace engine
