// A value between a minimum and a maximum set by dragging a handle or pressing along the track; the fill
// rect and handle follow the value.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Holds the raw value with its limits and derives the normalized position from them. Changing a
// limit or the whole-number flag runs the stored value through Set again, so it is adjusted to the
// new rules at once.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    UIEvent<float> onValueChanged;

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r) {
        fillRect_ = r;
        UpdateVisuals();
    }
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
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // May notify listeners: with value 2, raising the minimum to 4 stores 4 and invokes
    // onValueChanged. A value still in range only redraws.
    void SetMinValue(float v) {
        min_ = v;
        Set(value_, true);
    }
    void SetMaxValue(float v) {
        max_ = v;
        Set(value_, true);
    }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v) {
        wholeNumbers_ = v;
        Set(value_, true);
    }
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Clamps and redraws like SetValue but stays silent, for code that mirrors a value and must
    // not trigger its own listeners.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Lets a drag begin with the first pointer movement instead of after the pixel threshold.
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnMove(AxisEventData& eventData) override;
    void OnEnable() override;

  private:
    // 0 is x and 1 is y.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    // True when the value grows toward the left or the bottom, against the axis.
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> fillRect_, handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    // Grab point in the handle's local space, set at each accepted press and zero when the press
    // missed the handle.
    Vector2 offset_;
};

}  // namespace engine
