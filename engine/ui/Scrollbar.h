// A handle of a given size (0..1 of the track) at a position value (0..1), dragged or paged by presses on
// the track; scroll views drive and follow it.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    UIEvent<float> onValueChanged;

    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r) {
        handleRect_ = r;
        UpdateVisuals();
    }
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) {
        direction_ = d;
        UpdateVisuals();
    }
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s) {
        size_ = Clamp01(s);
        UpdateVisuals();
    }
    // 0 or 1: continuous; otherwise the value snaps to this many steps.
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n) {
        steps_ = n;
        Set(value_, true);
    }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnEnable() override;

  private:
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    Vector2 offset_;
};

}  // namespace engine
