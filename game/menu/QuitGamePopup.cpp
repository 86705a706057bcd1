/*
 * Runs the quit question once it is on screen: it sets the heading's font for one language and
 * answers the two buttons. Both handlers follow one path. They leave if the press gate is shut;
 * otherwise they shut it, bounce the button and hand their final action to GameUIController's
 * delayed call.
 */
#include "game/menu/QuitGamePopup.h"

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

void QuitGamePopup::Start() {
    if (GameUIController::CurrentLanguageCode() != "NE" || !txt_Header)
        return;
    // Nepali headings are drawn in the Hindi font, which the localised text would replace again.
    if (auto* localised = txt_Header->GetComponent<LocaleText_uGUI>())
        localised->SetEnabled(false);
    if (auto* text = txt_Header->GetComponent<engine::Text>())
        LocaleManager::Instance()->ChangeFontForText(text, false, true);
}

void QuitGamePopup::onYesButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.3f);
    ScreenPress::Bounce(button);
    // The lambda captures nothing, so it does not depend on this popup still existing when the
    // delay ends.
    if (GameUIController* central = GameUIController::Instance.get())
        central->Popup_Open_Delay(button, kQuitDelay, [](bool) { engine::Application::Quit(); });
}

void QuitGamePopup::onNoButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(0.3f);
    ScreenPress::Bounce(button);
    if (GameUIController* central = GameUIController::Instance.get())
        central->Popup_Open_Delay(button, kQuitDelay, [](bool) { ScreenPress::Back(); });
}
