/*
 * Runs one endless coroutine per enabled period and keeps its id in cycle_, so that OnDisable can
 * stop it and OnEnable can replace it.
 */
#include "game/core/ui/ButtonAnimation_Controller.h"

#include "engine/animation/Animator.h"

void ButtonAnimation_Controller::OnEnable() {
    // Stops a cycle that may still be running, so two never trigger the same buttons.
    StopCoroutine(cycle_);
    cycle_ = StartCoroutine(Cycle());
}

void ButtonAnimation_Controller::OnDisable() {
    StopCoroutine(cycle_);
    cycle_ = 0;
}

engine::Routine ButtonAnimation_Controller::Cycle() {
    for (;;) {
        // This wait also makes each pass suspend when the list is empty or all its buttons are
        // off; without it the loop would spin for ever. It adds to the wait before the first
        // button, which therefore plays after 3 s at the default delay.
        co_await engine::WaitForSeconds(_delay1);
        // A copy: the list may change while the cycle waits.
        const std::vector<engine::Ref<engine::GameObject>> buttons = lstAnimationGameObject;
        for (const engine::Ref<engine::GameObject>& button : buttons) {
            if (!button || !button->activeSelf())
                continue;
            co_await engine::WaitForSeconds(_delay1);
            // Switched off (or gone) during the wait: skipped.
            if (!button || !button->activeInHierarchy())
                continue;
            if (auto* animator = button->GetComponent<engine::Animator>())
                animator->SetTrigger(kIdleTrigger);
        }
    }
}
