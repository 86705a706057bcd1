// The tabbed settings panel "Setting_Panel": which page it shows, and the back key's return to its home page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Setting_Panel_New : public engine::Component {
  public:
    static inline engine::Ref<Setting_Panel_New> Instance;

    int currentActiveScreen = 0;  // 0 = the home page

    // Returns to the home page, as the home header button does.
    void DeviceBackCall() { currentActiveScreen = 0; }

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
