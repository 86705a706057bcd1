/*
 * Keeps a child's choice of menu modes in step with a set of switches and stops the last shown
 * mode from being hidden. Start reads the stored value behind each switch, sets the switches
 * silently and counts the hidden ones; a later press adjusts that count, renews the lock and
 * stores the new value. ApplyLastModeLock relies on countGameModeOff being up to date before it
 * runs.
 */
#include "game/grownups/settings/VisibleMode.h"

#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/settings/SettingsPopupClose.h"

// Reads the container's direct children afresh on each call and skips those without a Toggle. No
// container gives an empty list.
std::vector<engine::Toggle*> VisibleMode::Toggles() const {
    std::vector<engine::Toggle*> toggles;
    if (engine::GameObject* container = mainContainer.get())
        for (int i = 0; i < container->transform().childCount(); ++i)
            if (auto* toggle = container->transform().GetChild(i)->gameObject().GetComponent<engine::Toggle>())
                toggles.push_back(toggle);
    return toggles;
}

void VisibleMode::ApplyLastModeLock() {
    // With 9 modes, 7 hidden leaves the switches free, while 8 hidden locks the one still on.
    // Switches that are off are passed over, as turning a mode back on is what lifts the lock.
    const bool lastOne = countGameModeOff >= totalGameModeOn - 1;
    for (engine::Toggle* toggle : Toggles())
        if (toggle->isOn())
            toggle->SetInteractable(!lastOne);
}

void VisibleMode::Start() {
    isEnableToClick = false;
    MultiUserController* profiles = MultiUserController::Instance.get();
    countGameModeOff = 0;
    for (engine::Toggle* toggle : Toggles()) {
        // A stored 0 means shown and any other number hidden; without a profile controller every
        // mode counts as shown.
        const bool shown = !profiles || profiles->GetCurrentChildValueInt("isMode" + toggle->gameObject().name()) == 0;
        toggle->SetIsOnWithoutNotify(shown);
        if (!shown)
            ++countGameModeOff;
    }
    // Decided once every switch is set: deciding while counting would leave switches set after the count reached
    // its limit unlocked.
    ApplyLastModeLock();
    isEnableToClick = true;
    const int pen = engine::PlayerPrefs::GetInt(game::prefs::kShowStylusPopup, 0);
    for (const auto& icon : stylusIcon)
        if (engine::GameObject* object = icon.get())
            object->SetActive(pen == 1 || pen == 2);
}

void VisibleMode::GamePlayModeVisible(engine::Toggle* toggle) {
    if (!toggle || !InputController::canInput() || !isEnableToClick)
        return;
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    // The toggle already holds its new state here, so on means one hidden mode fewer.
    if (toggle->isOn())
        --countGameModeOff;
    else
        ++countGameModeOff;
    ApplyLastModeLock();
    // Stored inverted, to match what Start reads: on writes "0", off writes "1".
    if (MultiUserController* profiles = MultiUserController::Instance.get())
        profiles->SetCurrentChildModeValue("isMode" + toggle->gameObject().name(), toggle->isOn() ? "0" : "1", true);
}

void VisibleMode::OnCloseButtonPressed(engine::GameObject* button) {
    game::settingspopup::PressClose(*this, button, 0.5f, 0.35f);
}
