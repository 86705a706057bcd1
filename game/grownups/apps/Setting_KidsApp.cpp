/*
 * Clears a tab's badge when the tab is shown, and answers an app button with effects, a short
 * input lock and a selection on the SpotAds_Screen of the same object. Both tabs share this code
 * and differ in the preference key that BadgeKey returns.
 */
#include "game/grownups/apps/Setting_KidsApp.h"

#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/apps/SpotAdsController.h"
#include "game/grownups/apps/SpotAds_Screen.h"

using game::GateMenuSeam;
using game::OtherAppsTab;

void OtherAppsTab::OnEnable() {
    engine::PlayerPrefs::SetInt(BadgeKey(), 0);
    // The hook may be unset, hence the test. It runs after the key is written, so a badge redrawn
    // from the preference sees 0.
    if (GateMenuSeam::SetBadgeAnimation)
        GateMenuSeam::SetBadgeAnimation();
}

void OtherAppsTab::onGameIconButtonClick(engine::GameObject* app) {
    if (!app || !InputController::canInput())
        return;
    Setting_Panel_New* panel = Setting_Panel_New::Instance.get();
    if (panel)
        panel->BtnClickRingParticle();
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (panel)
        panel->onButtonClickSoundForSetting();
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(app, 0);
    if (auto* page = gameObject().GetComponent<SpotAds_Screen>())
        page->onGameClick(app);
}

void OtherAppsTab::OpenApplication() {
    if (SpotAdsController* apps = SpotAdsController::Instance.get())
        apps->OpenApplicationInDevice(CurrentActiveGame);
}
