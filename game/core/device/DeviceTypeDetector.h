// Decides between phone and tablet behaviour: phones and split screens are locked to landscape, tablets and car
// displays rotate freely. Tracks the multi-window mode. Kept across scene loads on a full-screen rectangle of its
// own; the latest one created is the instance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/ui/RectSizeWatch.h"

class DeviceTypeDetector : public engine::Component {
  public:
    static inline engine::Ref<DeviceTypeDetector> Instance;

    static constexpr int kTabletSmallestWidthDp = 500;  // below this a device is a phone

    bool isInMultiWindow = false;  // split screen or free-form window
    // Raised with the new value when `isInMultiWindow` changes.
    engine::Event<bool> OnMultiWindowStateChanged;

    // The device-type rule; a failing platform call is logged and leaves the rotation policy as it was.
    void DetectDeviceType();
    // The activity's multi-window mode (the simulated device stands for the app's activity); false when there is
    // no activity or the platform cannot tell.
    bool IsInMultiWindowMode(const engine::SimulatedDevice* activity);
    // Landscape only (a portrait screen turns to landscape left); nothing on a car display.
    engine::Status DisableAutoRotation();
    // All four orientations, rotating freely.
    engine::Status EnableAutoRotation();
    bool IsInMultiWindow() const { return isInMultiWindow; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::RectSizeWatch ownSize_;
    bool watching_ = false;
};
