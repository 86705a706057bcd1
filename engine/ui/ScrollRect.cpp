/*
 * Moves a content rectangle within a view and keeps velocity, scrollbars and listeners in step
 * with it. Pointer and wheel handlers, scrollbar callbacks and normalised positions place the
 * content at once; LateUpdate then applies spring and inertia, measures drag speed and reports
 * changes. Decisions rest on viewBounds_ and contentBounds_, both in the view's local space, so
 * UpdateBounds must run before CalculateOffset. The change event is raised at most once per
 * LateUpdate, however many moves came before it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

// Turns a pull past the edge into a smaller visible one that levels off towards viewSize, keeping
// the sign. With a view of 100, a pull of 50 gives (1 - 1 / 1.275) * 100, about 21.6.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`, as engines smooth values.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // The step has got to the target, so it stops there with no velocity left. The division needs
    // a non-zero deltaTime, which LateUpdate checks before calling.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    return viewport_ ? viewport_.get() : rectTransform();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // The old bar is unhooked while hListener_ still holds its id; setting the same bar again thus
    // leaves one listener, not two.
    if (Scrollbar* old = horizontalScrollbar_.get())
        old->onValueChanged.RemoveListener(hListener_);
    horizontalScrollbar_ = s;
    if (s)
        hListener_ = s->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = verticalScrollbar_.get())
        old->onValueChanged.RemoveListener(vListener_);
    verticalScrollbar_ = s;
    if (s)
        vListener_ = s->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 1); });
}

void ScrollRect::OnEnable() {
    velocity_ = {};
}
// Ends a drag in progress, so later OnDrag calls are ignored until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// Measures the content by its transformed corners, so scale and rotation count. Without a view the
// old bounds stay; without content its box becomes empty.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view)
        return;
    Rect vr = view->rect();
    viewBounds_ = {vr.position(), {vr.xMax(), vr.yMax()}};
    RectTransform* content = content_.get();
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& c : corners) {
        Vector3 p = toView.MultiplyPoint3x4(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // A content smaller than the view is padded to the view's size around its pivot.
    Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
    const Vector2 pivot = content->pivot();
    const Vector2 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        // Shifting the centre keeps the pivot side in place: content from 0 to 40 with pivot 0 in
        // a view of 100 has an excess of 60, so its centre goes from 20 to 50 and the box becomes
        // 0 to 100.
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes any gap between view edge and content once the content has
// moved by delta; a locked axis gets zero. Content from 30 to 330 in a view from 0 to 100 gives
// -30. The tolerance keeps rounding errors from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Drag, wheel, spring and inertia moves all end here. A locked axis keeps its present position,
// and the bounds are refreshed after a real move so that callers can read them straight away.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content)
        return;
    if (!horizontal_)
        position.x = content->anchoredPosition().x;
    if (!vertical_)
        position.y = content->anchoredPosition().y;
    if (!(position == content->anchoredPosition())) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    // Content that fits has nothing to scroll, and the division below would be by zero; the answer
    // is then 0 or 1.
    if (contentBounds_.size().x <= viewBounds_.size().x || Approximately(contentBounds_.size().x, viewBounds_.size().x))
        return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // View from 0 to 100 and content from -50 to 250: 50 / 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / (contentBounds_.size().x - viewBounds_.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.size().y <= viewBounds_.size().y || Approximately(contentBounds_.size().y, viewBounds_.size().y))
        return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (contentBounds_.size().y - viewBounds_.size().y);
}

// Shifts the content so that `value` of its hidden length lies before the view's lower edge. With
// a view from 0 to 100 and 300 long content, 0.25 puts the content's minimum at -50. The value is
// not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content)
        return;
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    float contentMin = At(viewBounds_.min, axis) - value * hidden;
    Vector3 local = content->localPosition();
    float newLocal = (axis == 0 ? local.x : local.y) + contentMin - At(contentBounds_.min, axis);
    if (std::fabs((axis == 0 ? local.x : local.y) - newLocal) > 0.01f) {
        (axis == 0 ? local.x : local.y) = newLocal;
        content->SetLocalPosition(local);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !viewRect() || !content_)
        return;
    UpdateBounds();
    // The start points let OnDrag work from the total pointer movement instead of adding up steps,
    // so after a pull past the edge the content still matches the pointer when it comes back.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, nullptr,
                                                             pointerStartLocal_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, nullptr, local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The offset puts the content back on the edge; elastic mode then returns part of the pull. In
    // a view of 100, a pull 50 too far right gives -50, and subtracting about -21.6 leaves the
    // content 21.6 past the edge.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;  // the wheel's up moves the content down
    // With one axis free, the larger wheel component drives it, so a sideways wheel can scroll a
    // vertical view.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling())
        scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic overshoot is not corrected here but left for LateUpdate to pull back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        // A view of 100 over 400 of content gives 0.25; pulled 20 past the edge, the handle
        // shrinks to 0.2.
        float size = contentBounds_.size().x > 0
                         ? Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / contentBounds_.size().x)
                         : 1.0f;
        h->SetSize(size);
        // Set without notifying, because the listener added by SetHorizontalScrollbar would move
        // the content again.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        float size = contentBounds_.size().y > 0
                         ? Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / contentBounds_.size().y)
                         : 1.0f;
        v->SetSize(size);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content)
        return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0) {
        if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // The spring takes over an axis that is past its edge, starting from the coasting
                // speed; wheel scrolling triples its smoothing time for that frame.
                if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                    float speed = At(velocity_, axis);
                    float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                    At(position, axis) =
                        SmoothDamp(At(content->anchoredPosition(), axis),
                                   At(content->anchoredPosition(), axis) + At(offset, axis), speed, smooth, dt);
                    if (std::fabs(speed) < 1)
                        speed = 0;
                    At(velocity_, axis) = speed;
                } else if (inertia_) {
                    // Independent of the frame rate: at 0.135 a speed of 1000 is about 367 after
                    // half a second, however the time is split.
                    At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                    if (std::fabs(At(velocity_, axis)) < 1)
                        At(velocity_, axis) = 0;
                    At(position, axis) += At(velocity_, axis) * dt;
                } else {
                    At(velocity_, axis) = 0;
                }
            }
            // Worked out again because inertia may have carried the content past an edge in this
            // step.
            if (movementType_ == MovementType::Clamped)
                position += CalculateOffset(position - content->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // Speed is measured against the position stored by the last LateUpdate and blended in:
            // at dt 0.02 a fifth of the new value counts, which evens out jerky pointer movement.
            Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
        }
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(content->anchoredPosition() == prevPosition_)) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the listeners ran, so a listener that moves the content through
        // SetNormalizedPosition does not cause another event in the next frame.
        prevPosition_ = content->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
    scrolling_ = false;
}

}  // namespace engine
