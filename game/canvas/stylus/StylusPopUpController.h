// Watches the input devices for a pen (and notes a Chromebook): the first pen seen makes the stylus hint due,
// switches on the main menu's stylus icons and, during play in one of the three stroke modes, opens the hint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputDevices.h"

class StylusPopUpController : public engine::Component {
  public:
    // A device notice: a pen added, reconnected or enabled, or a pen disconnected.
    void DeviceInfoCalc(const engine::InputDeviceInfo& device, engine::InputDeviceChange deviceChange);

    static bool IsPen(const engine::InputDeviceInfo& device);
    static bool IsChromeBook(const engine::InputDeviceInfo& device);

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription devices_;
};
