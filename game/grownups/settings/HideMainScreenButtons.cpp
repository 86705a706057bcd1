/*
 * Ties three switches to values kept for each child, with the sense reversed: a switch that is on
 * stands for "0". LoadToggles reads the values on enabling and whenever the current child changes,
 * and the switch handlers write through Store. isEnableToClick is false during loading, so that
 * Store ignores calls made meanwhile.
 */
#include "game/grownups/settings/HideMainScreenButtons.h"

#include "engine/platform/Preferences.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/settings/SettingsPopupClose.h"

void HideMainScreenButtons::OnEnable() {
    // In a car the shop switch goes together with its parent object, so whatever else that parent
    // holds disappears too.
    if (AndroidAutoDetection::isRunningOnAndroidAuto || AndroidAutoDetection::isRunningOnAutomotiveOS)
        if (engine::Toggle* more = IsMoreBtn.get(); more && more->transform().parent())
            more->transform().parent()->gameObject().SetActive(false);
    // Reloaded after the switch of child has made the new child current.
    childLoaded_ = engine::Subscription(MultiUserController::onCurrentChildChange, [this] { LoadToggles(); });
    // An unset preference reads as 0 and hides the room's button; only 1 shows it.
    if (BtnZumpoRoom)
        BtnZumpoRoom->SetActive(engine::PlayerPrefs::GetInt(game::prefs::kIsZumpoRoomAvilable, 0) == 1);
    LoadToggles();
}

void HideMainScreenButtons::OnDisable() {
    childLoaded_.reset();
}

void HideMainScreenButtons::LoadToggles() {
    isEnableToClick = false;
    MultiUserController* profiles = MultiUserController::Instance.get();
    // Only a stored 0 turns a switch on; without a profile controller all three are off.
    auto hidden = [profiles](const char* key) { return profiles && profiles->GetCurrentChildValueInt(key) == 0; };
    if (IsMoreBtn)
        IsMoreBtn->SetIsOnWithoutNotify(hidden("isMoreApps"));
    if (IsOurStorybtn)
        IsOurStorybtn->SetIsOnWithoutNotify(hidden("isOurStory"));
    if (ISZumpoRoombtn)
        ISZumpoRoombtn->SetIsOnWithoutNotify(hidden("iszumpoRoom"));
    isEnableToClick = true;
}

// `gated` adds the input check, which the shop and story switches use and the room switch does
// not. Turning a switch on stores "0" and turning it off stores "1".
void HideMainScreenButtons::Store(const char* key, bool hide, bool gated) {
    if (!isEnableToClick || (gated && !InputController::canInput()))
        return;
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    // Through the visible-modes path, so that the main menu re-applies its buttons.
    if (MultiUserController* profiles = MultiUserController::Instance.get())
        profiles->SetCurrentChildModeValue(key, hide ? "0" : "1", true);
}

void HideMainScreenButtons::IsMoreApp(bool isOn) {
    Store("isMoreApps", isOn, true);
}
void HideMainScreenButtons::IsOurStory(bool isOn) {
    Store("isOurStory", isOn, true);
}
void HideMainScreenButtons::IsZumpoRoom(bool isOn) {
    Store("iszumpoRoom", isOn, false);
}

void HideMainScreenButtons::onCloseButtonClick(engine::GameObject* button) {
    game::settingspopup::PressClose(*this, button, 0.8f, 0.35f);
}
