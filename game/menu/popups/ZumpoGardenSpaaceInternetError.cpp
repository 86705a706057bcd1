/*
 * Closes the popup 0.4 s after the press, leaving time for the bounce, while the 0.5 s gate blocks
 * a second back step.
 */
#include "game/menu/popups/ZumpoGardenSpaaceInternetError.h"

#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

void ZumpoGardenSpaaceInternetError::OnClose(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Invoke("onBackClick", 0.4f, [this] { onBackClick(); });
}

void ZumpoGardenSpaaceInternetError::onBackClick() {
    ScreenPress::Back();
}
