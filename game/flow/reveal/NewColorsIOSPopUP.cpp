/*
 * Answers each press at once with bounce and click, but schedules a single delayed close: presses
 * made while one is pending add nothing.
 */
#include "game/flow/reveal/NewColorsIOSPopUP.h"

#include "game/core/ui/ScreenPress.h"
#include "game/flow/reveal/RevealPopup.h"

using game::RevealPopup;
using game::ScreenPress;

void NewColorsIOSPopUP::Close(engine::GameObject* button) {
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    if (IsInvoking("Close"))
        return;
    engine::Ref<RevealPopup> target = popup;
    Invoke("Close", kCloseDelay, [target] {
        if (RevealPopup* reveal = target.get())
            reveal->CloseOwnScreen();
    });
}
