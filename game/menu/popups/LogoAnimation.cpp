/*
 * Holds the logo button back during its entrance, then turns a press into a delayed trip to the
 * parent section. The press passes the input gate, plays its feedback and lets the UI controller
 * time the opening.
 */
#include "game/menu/popups/LogoAnimation.h"

#include "engine/animation/Animator.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ParentSectionScript.h"

using game::ScreenPress;

void LogoAnimation::Start() {
    if (popLogo)
        popLogo->SetInteractable(false);
    // The animator is switched off first, so it no longer drives the logo once the button takes
    // presses.
    Invoke("EnableLogo", kEntranceSeconds, [this] {
        if (auto* animator = gameObject().GetComponent<engine::Animator>())
            animator->SetEnabled(false);
        if (popLogo)
            popLogo->SetInteractable(true);
    });
}

void LogoAnimation::languageChangeButton(engine::GameObject* button) {
    if (!ScreenPress::GateOpen() || (popLogo && !popLogo->interactable()))
        return;
    ScreenPress::CloseGate(1.5f);
    ScreenPress::CloseGate(1.5f);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    central->Popup_Open_Delay(button, 0.3f, [](bool) {
        // The controller is looked up again after the delay, and the destination is set before the
        // parent section opens.
        if (GameUIController* c = GameUIController::Instance.get())
            c->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::SelectLangugage;
        ScreenPress::Open(ParentSectionScript::kScreenName);
    });
}

void LogoAnimationCompleted::Awake() {
    RegisterMessage("LogoAnimationOver", [this] { LogoAnimationOver(); });
}

void LogoAnimationCompleted::LogoAnimationOver() {
    ScreenPress::CloseGate(0.5f);
}
