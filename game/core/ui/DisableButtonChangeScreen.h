// Marks a button that belongs to the main menu (or the grown-ups gate over it): the button switches itself off as
// soon as any other screen comes on top, and stays off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class DisableButtonChangeScreen : public engine::Component {
  public:
    // True for the screens the button stays on: names containing "MainScreen" or "ParentSectionPopUp".
    static bool KeepsButton(const std::string& screenName);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnScreenChanged(const std::string& screenName);

    engine::Subscription screenChanged_;
};
