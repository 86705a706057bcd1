// Base of the layout groups: padding, child alignment, the list of children it arranges (active, not
// ignoring layout), and the totals it reports as a layout element.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

// Padding in units: left, right, top, bottom.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // Places a child `inset` from its parent's left (axis 0) or top (axis 1) edge with `size`.
    static void SetInsetAndSizeFromParentEdge(RectTransform& child, int axis, float inset, float size);

  protected:
    // Children that take part, in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;

    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
