#include "game/menu/VibationController.h"

#include "engine/core/Log.h"
#include "engine/platform/SimulatedDevice.h"
#include "game/core/keyboard/KeyboardNavigationController.h"

void VibationController::Start() {
    LookUpVibrator();
}

void VibationController::LookUpVibrator() {
    if (looked_)
        return;
    looked_ = true;
    vibrator_ = engine::SimulatedDevice::Current().hasVibrator();
}

bool VibationController::HasVibrator() {
    LookUpVibrator();
    return vibrator_;
}

bool VibationController::isAndroid() const {
    return !KeyboardNavigationController::isKeyBoardNavigation;
}

void VibationController::Vibrate() {
    engine::Log::Info("VibationController", "vibrateTime : " + std::to_string(vibrateTime));
    Vibrate(vibrateTime);
}

void VibationController::Vibrate(std::int64_t milliseconds) {
    if (!HasVibrator())
        return;
    // Keyboard mode takes the engine's short handheld buzz; both reach the same device call here.
    engine::SimulatedDevice::Current().Vibrate(isAndroid() ? milliseconds : vibrateTime);
}

void VibationController::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!HasVibrator())
        return;
    if (!isAndroid()) {
        engine::SimulatedDevice::Current().Vibrate(vibrateTime);
        return;
    }
    // A repeat index outside the pattern would repeat for ever from nowhere: play it once instead.
    if (repeat >= static_cast<int>(pattern.size()))
        repeat = -1;
    engine::SimulatedDevice::Current().Vibrate(pattern, repeat);
}

void VibationController::vibrator_Cancel() {
    if (HasVibrator())
        engine::SimulatedDevice::Current().CancelVibration();
}
