/*
 * Converts between a value in a range, the anchors of the fill and handle, and pointer positions
 * on the track. Value changes all end in Set, which clamps, stores, redraws and then notifies. A
 * press either records where the handle was grabbed or jumps to the pointer, and later drags reuse
 * that offset in UpdateDrag. Keyboard moves change the value only when there is no neighbour to
 * move to.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The minimum may be set above the maximum, and std::clamp requires ordered bounds.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: with min 10, max 0 and value 2.5
    // the result is -7.5 / -10 = 0.75.
    if (Approximately(min_, max_))
        return 0;
    return Clamp01((value() - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Lerp(min_, max_, Clamp01(v)));
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // An unchanged value still needs a redraw, because a limit may have moved: at value 5, raising
    // the maximum from 10 to 20 takes the fill from 0.5 to 0.25. Listeners are not called, which
    // also ends recursion when one sets the same value again.
    if (value_ == clamped) {
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float nv = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        Image* img = fill->gameObject().GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            // A filled image shows the value by its fill amount, so its anchors keep the full
            // track.
            img->SetFillAmount(nv);
        } else if (reverse()) {
            (a == 0 ? amin.x : amin.y) = 1 - nv;
        } else {
            (a == 0 ? amax.x : amax.y) = nv;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors on the axis take the same point, while the other axis spans the track. At
        // 0.3 with RightToLeft the handle sits at 0.7 and an unfilled fill rect covers 0.7 to 1.
        float p = reverse() ? 1 - nv : nv;
        (a == 0 ? amin.x : amin.y) = p;
        (a == 0 ? amax.x : amax.y) = p;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the parent of the handle, or of the fill when there is no handle; with neither,
    // drags do nothing.
    RectTransform* click = handleRect_ ? handleRect_->parent()->asRect()
                           : fillRect_ ? fillRect_->parent()->asRect()
                                       : nullptr;
    if (!click)
        return;
    const Rect r = click->rect();
    const float size = axis() == 0 ? r.width : r.height;
    if (size <= 0)
        return;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*click, eventData.position, nullptr, local);
    // Gives the distance from the rect's edge, less the grab offset. 150 along a track of 200 is
    // 0.75, or 0.25 when reversed.
    local = local - r.position() - offset_;
    float v = Clamp01((axis() == 0 ? local.x : local.y) / size);
    SetNormalizedValue(reverse() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != InputButton::Left)
        return;
    Selectable::OnPointerDown(eventData);
    offset_ = {};
    RectTransform* handle = handleRect_.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position)) {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, nullptr, local);
        // Keeps the grabbed point of the handle under the pointer, so pressing the handle does not
        // change the value.
        offset_ = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != InputButton::Left)
        return;
    UpdateDrag(eventData);
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // For a range of 0 to 50 the step is 5.
    const float step = wholeNumbers_ ? 1.0f : (max_ - min_) * 0.1f;
    const bool horizontal = axis() == 0;
    // Flipping the sign when reversed makes the handle move the way the key points: with
    // RightToLeft, Right lowers the value.
    auto nudge = [&](float sign) { SetValue(value() + (reverse() ? -sign : sign) * step); };
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            // A neighbour on the slider's own axis takes precedence over changing the value; moves
            // across the axis always navigate.
            if (horizontal && FindSelectableOnLeft() == nullptr)
                nudge(-1);
            else
                Selectable::OnMove(eventData);
            break;
        case MoveDirection::Right:
            if (horizontal && FindSelectableOnRight() == nullptr)
                nudge(1);
            else
                Selectable::OnMove(eventData);
            break;
        case MoveDirection::Up:
            if (!horizontal && FindSelectableOnUp() == nullptr)
                nudge(1);
            else
                Selectable::OnMove(eventData);
            break;
        case MoveDirection::Down:
            if (!horizontal && FindSelectableOnDown() == nullptr)
                nudge(-1);
            else
                Selectable::OnMove(eventData);
            break;
        case MoveDirection::None:
            break;
    }
}

}  // namespace engine
