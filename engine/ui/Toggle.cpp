/*
 * Holds an on/off state and keeps it in step with a fading graphic, a toggle group and listeners.
 * Clicks, submits and the public setters all end in Set, where the group can overrule the new
 * value before the graphic and listeners get it. A toggle is registered with its group only while
 * active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get())
        old->UnregisterToggle(this);
    group_ = group;
    // Registers before notifying, so the group already counts this toggle as on when it switches
    // the others off. An inactive toggle does both later, in OnEnable.
    if (group && isActiveAndEnabled())
        group->RegisterToggle(this);
    if (group && isOn_ && isActiveAndEnabled())
        group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value)
        return;
    // Stored before the group is asked, because AnyTogglesOn reads it: switching off the only
    // member that is on finds none left, so it goes back on.
    isOn_ = value;
    if (ToggleGroup* g = group_.get(); g && isActiveAndEnabled()) {
        // A group that may not be all off keeps this one on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.get();
    if (!g)
        return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Another member may have come on while this one was disabled; the others go off without
        // their listeners being told.
        if (isOn_)
            g->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get())
        g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get())
        g->UnregisterToggle(this);
    Selectable::OnDestroy();
}

}  // namespace engine
