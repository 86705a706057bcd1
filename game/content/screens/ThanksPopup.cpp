#include "game/content/screens/ThanksPopup.h"

#include "engine/core/GameObject.h"
#include "game/content/screens/ScreenActions.h"

void ThanksPopup::Awake() {
    RegisterMessage("CloseInvoke", [this] { CloseInvoke(); });
}

void ThanksPopup::OnEnable() {
    Invoke("CloseInvoke", kAutoCloseDelay);
}

void ThanksPopup::OnCloseBtnClick(engine::GameObject* button) {
    if (!ScreenActions::GateOpen())
        return;
    ScreenActions::Click();
    ScreenActions::Bounce(button);
    Invoke("CloseInvoke", 0.1f);
}

void ThanksPopup::CloseInvoke() {
    // Only this popup: a screen opened over it meanwhile is not closed in its place.
    if (ScreenActions::Top() == gameObject().name())
        ScreenActions::Back(true);
}
