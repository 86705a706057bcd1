/*
 * Runs onClick for left clicks and submits alike; after a submit it also holds the pressed look
 * for a time that Update counts down.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because a listener run by Press may have just turned the button off.
    if (!IsActive() || !IsInteractable())
        return;
    DoStateTransition(SelectionState::Pressed, false);
    submitFlash_ = colors().fadeDuration;
}

void Button::Update() {
    // Selectable::Update is held back until the flash ends, and the real state is evaluated once
    // at that point.
    if (submitFlash_ > 0) {
        submitFlash_ -= Time::unscaledDeltaTime();
        if (submitFlash_ <= 0)
            EvaluateAndTransition(false);
        return;
    }
    Selectable::Update();
}

}  // namespace engine
