// A scroll view: its content moves inside a viewport by dragging (with inertia after release), by the
// scroll wheel, or through its scrollbars and normalised position (0 = left or bottom, 1 = right or top).
// Elastic movement lets the content overshoot and spring back; clamped stops it at the edges.
// The drag handlers are virtual so that a view can route drags elsewhere.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    // Elastic closes a gap at the edge with a spring, Clamped at once; Unrestricted gets no
    // correction.
    enum class MovementType { Unrestricted, Elastic, Clamped };
    // Raised from LateUpdate with the normalised position, once the content's place, its size or
    // the view has changed.
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Fraction of the velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* s);
    Vector2 velocity() const { return velocity_; }
    // In local units per second; enabling, disabling or a left press resets it to zero.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p) {
        SetNormalizedPosition(p.x, 0);
        SetNormalizedPosition(p.y, 1);
    }
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // The viewport, or the scroll view's own rect without one.
    RectTransform* viewRect() const;
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    // An axis-aligned box in the view's local space, compared exactly to detect changes.
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Box&) const = default;
    };
    // Const because the position getters call it; it rewrites only the mutable bounds.
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    // Respects the locked axes, unlike SetNormalizedPosition, which moves whichever axis it is
    // given (0 is x, 1 is y).
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    // `offset` is the overshoot past the edges, which shortens the handles.
    void UpdateScrollbars(Vector2 offset);

    // A cache filled by UpdateBounds, stale as soon as the content or view changes by other means;
    // call UpdateBounds before relying on it.
    mutable Box viewBounds_, contentBounds_;

  private:
    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Smoothing time of the spring in seconds; smaller pulls back faster.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // Raised to the power of the frame time, so 1 keeps the speed unchanged and smaller values
    // stop sooner.
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
    // Ids of the listeners on the two bars, needed to remove them when a bar is replaced.
    unsigned long long hListener_ = 0, vListener_ = 0;
    Vector2 velocity_;
    // dragging_ suspends spring and inertia; scrolling_ lasts until the end of the next LateUpdate
    // and softens the spring.
    bool dragging_ = false, scrolling_ = false;
    // Pointer in view space and content anchored position at the start of the drag; meaningful
    // only while dragging_ is set.
    Vector2 pointerStartLocal_, contentStartPosition_;
    // State at the last reported change; prevPosition_ also serves to measure the drag speed.
    Vector2 prevPosition_;
    Box prevViewBounds_, prevContentBounds_;
};

}  // namespace engine
