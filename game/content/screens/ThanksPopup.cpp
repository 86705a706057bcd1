#include "game/content/screens/ThanksPopup.h"

#include "engine/core/GameObject.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

void ThanksPopup::Awake() {
    RegisterMessage("CloseInvoke", [this] { CloseInvoke(); });
}

void ThanksPopup::OnEnable() {
    Invoke("CloseInvoke", kAutoCloseDelay);
}

void ThanksPopup::OnCloseBtnClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    Invoke("CloseInvoke", 0.1f);
}

void ThanksPopup::CloseInvoke() {
    // Only this popup: a screen opened over it meanwhile is not closed in its place.
    if (ScreenPress::Top() == gameObject().name())
        ScreenPress::Back(true);
}
