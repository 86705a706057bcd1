/*
 * Runs a hold as coroutines: OnDownEvent starts Hold, which either completes or is stopped by
 * OnUpEvent in favour of Cancel. Both paths open the input gate and finish in FadeOutAndEnd. The
 * flags completed_ and cancelPending_ keep a release from starting a second ending.
 */
#include "game/flow/HoldLoading.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/input/InputController.h"

void HoldLoading::Awake() {
    if (!Instance)
        Instance = this;
}

void HoldLoading::OpenGate() {
    if (InputController* gate = InputController::Existing())
        gate->EnableInput();
}

void HoldLoading::OnDownEvent(bool NeedToDestroy) {
    // A new press also ends a cancel or fade still running from the last one, which would
    // otherwise hide or destroy the control in mid-hold.
    StopAllCoroutines();
    IsHoldDone = false;
    cancelPending_ = false;
    completed_ = false;
    hold_ = StartCoroutine(Hold(NeedToDestroy));
}

void HoldLoading::OnUpEvent(bool NeedToDestroy) {
    IsHoldDone = false;
    if (cancelPending_ || completed_)
        return;
    cancelPending_ = true;
    if (hold_ != 0)
        StopCoroutine(hold_);
    hold_ = 0;
    StartCoroutine(Cancel(NeedToDestroy));
}

engine::Routine HoldLoading::Hold(bool needToDestroy) {
    if (Group)
        Group->SetAlpha(1);
    if (Ring)
        Ring->SetActive(true);
    if (Countdown)
        Countdown->SetText("");
    float elapsed = 0;
    while (elapsed < Delay) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if (RingFill)
            RingFill->SetFillAmount(std::min(1.0f, elapsed / Delay));
        if (Countdown) {
            // "3" after 0.2 s, then one step a second.
            const float shown = elapsed - kCountdownStart;
            Countdown->SetText(shown < 0 ? "" : shown < 1 ? "3" : shown < 2 ? "2" : "1");
        }
    }
    // Set before the fade, so a release during it clears IsHoldDone but starts no cancel.
    completed_ = true;
    hold_ = 0;
    OpenGate();
    // "1" shows from 2.2 s on, so the default Delay of 3.5 counts as done, while a Delay of 2
    // would end on "2" and not count.
    if (Countdown && Countdown->text() == "1")
        IsHoldDone = true;
    co_await FadeOutAndEnd(kDoneFade, needToDestroy);
}

engine::Routine HoldLoading::Cancel(bool needToDestroy) {
    co_await engine::WaitForSeconds(kCancelDelay);
    if (Ring)
        Ring->SetActive(false);
    OpenGate();
    co_await FadeOutAndEnd(kCancelFade, needToDestroy);
}

engine::Routine HoldLoading::FadeOutAndEnd(float seconds, bool needToDestroy) {
    for (float t = 0; t < seconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        if (Group)
            Group->SetAlpha(1 - std::min(1.0f, t / seconds));
    }
    if (needToDestroy)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}
