/*
 * Opens one of two store addresses, picked by the pressed button's name, after the press animation
 * or at once when there is no GameUIController.
 */
#include "game/grownups/settings/Setting_Shop.h"

#include <string>

#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"

void Setting_Shop::OnShopButtonClick(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    // Outlasts the 0.4 s before the page opens, so a second press cannot queue it twice.
    InputController::Instance()->DisableInputForDelay(0.9f);
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get()) {
        panel->BtnClickRingParticle();
        panel->onButtonClickSoundForSetting();
    }
    const std::string url =
        button->name() == "btn_ShopTShirt" ? ShopController::ShopURL() : ShopController::ShopURLBook();
    GameUIController* central = GameUIController::Instance.get();
    if (!central) {
        ShopController::OpenExternalURL(url);
        return;
    }
    central->Object_Scale_Animation(button, 0);
    central->Popup_Open_Delay(button, 0.4f, [url](bool) { ShopController::OpenExternalURL(url); });
}
