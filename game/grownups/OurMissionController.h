// The counters of the our-mission popup; its show test answers no in every case, so the popup never opens by it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OurMissionController : public engine::Component {
  public:
    static inline engine::Ref<OurMissionController> Instance;

    int settingScreenCount = 0;  // "OurMissionSettingScreenCount", in memory only
    int appLaunchCount = 0;      // "OurMissionAppLaunchCount" + 1, in memory only

    void Awake() override;
    bool isShowOurMissionPopup(bool isAppLaunch);
    static bool IsMultipalOf(int count, int multipalOf) { return multipalOf != 0 && count % multipalOf == 0; }
};
