// Overrides the sizes a layout group reads for its object, or takes the object out of the layout.
// A negative size means "not set".
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Stores plain values for the layout code to read. LayoutUtility weighs the sizes and priority
// against those of the object's other layout elements, while LayoutGroup checks the ignore flag
// when it gathers children. The setters only store, so a change shows once layout next runs.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    void SetMinWidth(float v) { minWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int p) { priority_ = p; }

    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }

  private:
    bool ignoreLayout_ = false;
    // LayoutUtility skips negative answers, so an unset size leaves the choice to other elements;
    // 0 counts as a real answer.
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // At 1 this outranks an element of priority 0 on the same object, even one reporting a larger
    // size.
    int priority_ = 1;
};

}  // namespace engine
