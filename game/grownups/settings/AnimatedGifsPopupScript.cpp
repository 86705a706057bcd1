/*
 * Turns a tap on a link tile into an opened web page and a closed popup. The tap first passes the
 * input gate and the connection check; `url` then carries the chosen address over a short wait to
 * the step that opens it. The cross takes the shared PressClose path instead.
 */
#include "game/grownups/settings/AnimatedGifsPopupScript.h"

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/settings/SettingLinks.h"
#include "game/grownups/settings/SettingsPopupClose.h"

using game::SettingLinks;

void AnimatedGifsPopupScript::OnLinkButtonClicked(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
        panel->onButtonClickSoundForSetting();
    // The half second without input outlasts the 0.4 s wait below, so a second tap cannot change
    // `url` before it is used.
    InputController::Instance()->DisableInputForDelay(0.5f);
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
    // Offline the popup stays open beneath the error popup, and `url` keeps its earlier value.
    if (!engine::Reachability::IsReachable()) {
        if (StackManager* stack = StackManager::Instance.get();
            !stack || !stack->SpawnUIScreen("NoInternetConnectionErrorPopup", false, true))
            engine::Log::Warning("Animatedgifs_Popup", "no connection popup to show");
        return;
    }
    // The tile's object name decides the page, so it must match the name the template gives.
    url = button->name() == "Giphy" ? SettingLinks::AnimatedPicturesURL : SettingLinks::MovingStickersURL;
    Invoke("OpenLink", 0.4f, [this] {
        ShopController::OpenExternalURL(url);
        if (StackManager* stack = StackManager::Instance.get())
            stack->OnBackButtonPressed(true);
    });
}

void AnimatedGifsPopupScript::OnCloseButtonClicked(engine::GameObject* button) {
    game::settingspopup::PressClose(*this, button, 0.5f, 0.4f);
}
