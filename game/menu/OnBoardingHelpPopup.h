// The onboarding pages "OnBoardingHelpPopup", placed in the main scene and shown once on the first launch. While
// they own the screen the device back key is inert.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class OnBoardingHelpPopup : public engine::Component {
  public:
    static inline engine::Ref<OnBoardingHelpPopup> Instance;

    std::string previousScreenName;  // the last screen named in a screen event other than this one

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void OnScreenStatusUpdatedEventFire(bool isStatus, const std::string& screenName);
    engine::Subscription screenEvents_;
};
