/*
 * Turns device notices into the stylus hint's state, kept in preferences so that it outlasts a
 * session. OnEnable subscribes and also feeds in a pen that is already present; both routes end in
 * DeviceInfoCalc. The general preference moves from 0 to 1 when a pen arrives and back to 0 when
 * one disconnects outside "GamePlay", while StylusPopUp raises it to 2 to stop the cycle. A second
 * preference for each mode keeps the hint to one opening per mode.
 */
#include "game/canvas/stylus/StylusPopUpController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Preferences.h"
#include "game/canvas/stylus/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/MainScreen.h"

using engine::PlayerPrefs;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// The name is searched as well as the kind, in any letter case, so a device called "Stylus Pen"
// counts even when it reports another kind.
bool StylusPopUpController::IsPen(const engine::InputDeviceInfo& device) {
    return device.kind == engine::InputDeviceKind::Pen || Lower(device.name).find("pen") != std::string::npos;
}

bool StylusPopUpController::IsChromeBook(const engine::InputDeviceInfo& device) {
    return Lower(device.name).find("chromeos") != std::string::npos;
}

void StylusPopUpController::OnEnable() {
    if (auto* notices = engine::InputSystem::onDeviceChange())
        devices_ = engine::Subscription(
            *notices, [this](const engine::InputDeviceInfo& device, engine::InputDeviceChange change) {
                DeviceInfoCalc(device, change);
            });
    // A pen already in use was announced before this controller listened.
    if (engine::Pen::current())
        DeviceInfoCalc({engine::InputDeviceKind::Pen, "Pen"}, engine::InputDeviceChange::Added);
}

// Letting go of the subscription matters because its callback holds a bare `this`.
void StylusPopUpController::OnDisable() {
    devices_ = {};
}

void StylusPopUpController::DeviceInfoCalc(const engine::InputDeviceInfo& device,
                                           engine::InputDeviceChange deviceChange) {
    // Tested before the pen check, since the device that reveals a Chromebook need not be a pen.
    // The flag is static and is not cleared here.
    if (IsChromeBook(device))
        GameUIController::deviceIsChromeBook = true;
    if (!IsPen(device))
        return;
    StackManager* stack = StackManager::Instance.get();
    const std::string top = stack ? stack->GetPeekScreenName() : std::string();
    using Change = engine::InputDeviceChange;
    if (deviceChange == Change::Added || deviceChange == Change::Reconnected || deviceChange == Change::Enabled) {
        if (GameUIController::deviceIsChromeBook)
            GameUIController::chormeBookhasPen = true;
        // Both 1 (already noted) and 2 (finished) stop here, so repeated notices for the same pen
        // change nothing further.
        if (PlayerPrefs::GetInt(game::prefs::kShowStylusPopup, 0) != 0)
            return;
        PlayerPrefs::SetInt(game::prefs::kShowStylusPopup, 1);
        if (MainScreen* menu = MainScreen::Instance.get())
            menu->StylusIconTurnOn();
        // A pen found outside play still leaves the preference at 1 and the icons on, but does not
        // use up any mode's own hint.
        if (top != "GamePlay")
            return;
        GameUIController* controller = GameUIController::Instance.get();
        const std::string mode = controller ? controller->CurrentModeType : std::string();
        if (mode != "BlankSheet" && mode != "FillColors" && mode != "WaterWow")
            return;
        const std::string key = game::prefs::ShowStylusPopupKey(mode);
        if (PlayerPrefs::GetInt(key, 0) != 0)
            return;
        // Written before the screen is spawned, so that StylusPopUp::OnEnable already counts this
        // mode when it checks all three keys.
        PlayerPrefs::SetInt(key, 1);
        engine::GameObject* popup = stack ? stack->SpawnUIScreen("StylusPopUp", false, false) : nullptr;
        if (!popup) {
            engine::Log::Warning("StylusPopUpController", "the stylus hint did not open");
            return;
        }
        if (controller && controller->GamePlayCanvas)
            popup->transform().SetParent(&controller->GamePlayCanvas->transform(), false);
    } else if (deviceChange == Change::Disconnected && PlayerPrefs::GetInt(game::prefs::kShowStylusPopup, 0) == 1 &&
               top != "GamePlay") {
        // Back to 0, so the next pen can raise the hint again, in a mode that has not had it.
        // During "GamePlay" the value stays 1, and a pen that drops out and returns there does not
        // reopen it.
        PlayerPrefs::SetInt(game::prefs::kShowStylusPopup, 0);
    }
}
