// The first-launch language flow's controller; here, the launch-help flag the main menu and onboarding share.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

class PreferedLangugaeController : public engine::Component {
  public:
    static inline engine::Ref<PreferedLangugaeController> Instance;

    // The main menu may run its change-language hint the first time it becomes the top screen in this launch.
    bool isAppLaunchHelpShow = true;

    // The per-launch decision of the language flow; the keyboard-help overlay calls it once it has closed.
    void InitialHelp(bool isKeyboardHelpShowing = false) {
        engine::Log::Info("InitialHelp isKeyboardHelpShowing:", isKeyboardHelpShowing);
    }

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};
