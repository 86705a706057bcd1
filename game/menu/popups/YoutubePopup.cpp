/*
 * Hides the main menu while the popup is enabled and restores it on disable, whichever way the
 * popup closes. Both buttons check the input gate, close it for longer than their own delay, and
 * act after the bounce has had time to show.
 */
#include "game/menu/popups/YoutubePopup.h"

#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ParentSectionScript.h"
#include "game/menu/MainScreen.h"

using game::ScreenPress;

namespace {

// Each singleton is checked by itself, so one can be absent while the other is still updated.
void MenuSafeArea(bool popupOpen) {
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->isOpen = popupOpen;
    if (GameUIController* central = GameUIController::Instance.get())
        central->adjustmainmenualpha(popupOpen ? 0.0f : 1.0f);
}

}  // namespace

void YoutubePopup::OnEnable() {
    MenuSafeArea(true);
}

void YoutubePopup::OnDisable() {
    MenuSafeArea(false);
}

void YoutubePopup::OnVideosButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(1.0f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    // The gate stays closed for 1 s against this 0.35 s delay, so a second press can't queue
    // another opening.
    Invoke("OpenGate", 0.35f, [] {
        if (GameUIController* central = GameUIController::Instance.get())
            central->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::YoutubeRedirect;
        ScreenPress::Open(ParentSectionScript::kScreenName);
    });
}

void YoutubePopup::OnClosebtnPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    ScreenPress::CloseGate(0.5f);
    Invoke("Close", 0.4f, [] { ScreenPress::Back(); });
}
