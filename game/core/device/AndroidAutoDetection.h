// Whether the app runs on a car display: an Android Automotive system, or projected by Android Auto. Screens hide
// grown-up content there. The flags stay false until the car tests have run.
#pragma once

#include "engine/core/Component.h"

class AndroidAutoDetection : public engine::Component {
  public:
    static inline bool isRunningOnAutomotiveOS = false;  // the device is an Android Automotive system
    static inline bool isRunningOnAndroidAuto = false;   // shown on an Android Auto projection display
};
