/*
 * Maps a value from 0 to 1 to the handle's anchors within its parent, and turns drags and track
 * presses back into values. Set stores the value, moves the handle and only then notifies.
 * OnBeginDrag records the grab offset that UpdateDrag subtracts on each later drag event.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25; value_ itself stays unrounded.
    if (steps_ > 1)
        v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float old = value();
    value_ = Clamp01(v);
    UpdateVisuals();
    // Compared after rounding, so a small move within one step raises no event.
    if (notify && old != value())
        onValueChanged.Invoke(value());
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle)
        return;
    // Value 0.5 and size 0.2 give anchors 0.4 to 0.6; value 0.25 gives 0.2 to 0.4, or 0.6 to 0.8
    // when reversed.
    float start = value() * (1 - size_), end = start + size_;
    if (reverse()) {
        float s = 1 - end;
        end = 1 - start;
        start = s;
    }
    Vector2 amin{0, 0}, amax{1, 1};
    (axis() == 0 ? amin.x : amin.y) = start;
    (axis() == 0 ? amax.x : amax.y) = end;
    handle->SetAnchors(amin, amax);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    RectTransform* container = handle && handle->parent() ? handle->parent()->asRect() : nullptr;
    if (!container)
        return;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position, nullptr, local);
    const Rect cr = container->rect();
    Vector2 handleCentre = local - offset_ - cr.position();
    // Half of the handle's anchored size, without its size delta, leads from the centre to the
    // lower corner. A corner at 75 in a 200 long track with size 0.25 gives 75 / 150 = 0.5.
    Vector2 corner = handleCentre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const float parentSize = axis() == 0 ? cr.width : cr.height;
    const float remaining = parentSize * (1 - size_);
    // The handle fills the track: there is nothing to drag, and the division below would be by
    // zero.
    if (remaining <= 0)
        return;
    float v = Clamp01((axis() == 0 ? corner.x : corner.y) / remaining);
    SetValue(reverse() ? 1 - v : v);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != InputButton::Left || !handleRect_)
        return;
    offset_ = {};
    // Grabbing the handle keeps the pressed point under the pointer; a drag begun on the track
    // leaves the offset zero and centres the handle on the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(*handleRect_, eventData.pressPosition)) {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect_, eventData.pressPosition, nullptr, local);
        offset_ = local - handleRect_->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != InputButton::Left)
        return;
    UpdateDrag(eventData);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = handleRect_.get();
    if (!handle || !IsInteractable() || RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position))
        return;
    // A press on the track pages one handle size towards the press.
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, local);
    float towards = axis() == 0 ? local.x : local.y;
    if (reverse())
        towards = -towards;
    SetValue(value() + (towards > 0 ? size_ : -size_));
}

}  // namespace engine
