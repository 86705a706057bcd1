// Vibrates the device on button presses through the platform's vibrator service; found or made on first use.
// Where the platform offers no vibrator every call does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/startup/Singleton.h"

class VibationController : public Singleton<VibationController> {
  public:
    std::int64_t vibrateTime = 70;  // milliseconds

    // Asks the platform for its vibrator service.
    void Start() override;
    void Vibrate();
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    bool HasVibrator();
    // True unless keyboard-navigation mode is on (the app then runs on a computer).
    bool isAndroid() const;
    void vibrator_Cancel();

  private:
    void LookUpVibrator();
    bool looked_ = false;
    bool vibrator_ = false;  // the platform answered with a vibrator service that has a vibrator
};
