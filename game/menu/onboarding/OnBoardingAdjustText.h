// Per-language fitting of an onboarding text: best fit and a smallest size outside English, and an "Icon" child
// that only English shows. Follows language and resolution changes while shown.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class OnBoardingAdjustText : public engine::Component {
  public:
    bool isBestFitChange = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText();
    // The same for a given language code (the current locale's by default).
    void UpdateText(const std::string& code);

  private:
    engine::Subscription resolution_, locale_;
};
