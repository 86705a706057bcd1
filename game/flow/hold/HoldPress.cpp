/*
 * Runs both ends of a hold against the one shared HoldLoading ring. Down shows the panel and
 * leaves the outcome to a coroutine on the owner; Up only reports the release to that ring.
 */
#include "game/flow/hold/HoldPress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/HoldLoading.h"
#include "game/core/ui/ScreenPress.h"

using game::HoldPress;
using game::ScreenPress;

bool HoldPress::Down(engine::Component& owner, engine::GameObject* panel, engine::GameObject* button,
                     std::function<void(bool done)> pending) {
    if (ScreenPress::KeyboardMode() || !ScreenPress::GateOpen() || !panel || panel->activeSelf())
        return false;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    // Activating a panel does not restore its alpha, so one left faded out would come up
    // invisible.
    if (auto* group = panel->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(1);
    panel->SetActive(true);
    HoldLoading* hold = HoldLoading::Instance.get();
    // Leaves before the gate shuts, so a press without a ring does not lock input.
    if (!hold)
        return false;
    if (InputController* gate = InputController::Existing())
        gate->DisableInput();
    owner.StartCoroutine(HoldLoading::AwaitResult(std::move(pending)));
    hold->OnDownEvent(false);
    return true;
}

void HoldPress::Up() {
    if (ScreenPress::KeyboardMode())
        return;
    if (HoldLoading* hold = HoldLoading::Instance.get())
        hold->OnUpEvent(false);
}
