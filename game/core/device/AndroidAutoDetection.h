// Whether the app runs on a car display: an Android Automotive system, or projected by Android Auto. Screens hide
// grown-up content there. The flags stay false until the car tests have run; they are never cleared.
#pragma once

#include "engine/core/Component.h"

class AndroidAutoDetection : public engine::Component {
  public:
    static inline bool isRunningOnAutomotiveOS = false;  // the device is an Android Automotive system
    static inline bool isRunningOnAndroidAuto = false;   // shown on an Android Auto projection display
    // 0 not yet tested; 1 after the automotive test succeeded; 2 after the projection test completed.
    static inline int isAutoDetectionCompletedStatus = 0;

    static constexpr const char* kAutomotiveFeature = "android.hardware.type.automotive";

    // Asks the package manager for the automotive system feature. A failing platform call is logged and changes
    // nothing.
    static void IsAutomotiveOS();
    // Compares the activity's display with the default display and, when it is another one, its type with the
    // virtual display type of a projection. A failing platform call is logged and changes nothing.
    static void IsAndroidAutoProjection();

    void Awake() override;
    void Start() override;
};
