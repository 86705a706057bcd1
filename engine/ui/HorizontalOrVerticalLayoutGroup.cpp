/*
 * Sizes and places the children of a row or column, one axis at a time, in two passes.
 * CalcAlongAxis folds the children's sizes into minimum, preferred and flexible totals, and
 * SetChildrenAlongAxis reads those totals back to share out the real size. The totals for an axis
 * must therefore be up to date before its children are placed. Both passes get their numbers from
 * GetChildSizes, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred, so it neither shrinks nor grows.
    if (!control_[axis]) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives even a child without flexible size one share of the spare space. An
    // uncontrolled child keeps its own size and only its slot widens.
    if (forceExpand_[axis])
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when this axis runs across the stacking direction, as width does in a column: sizes are
    // then compared instead of added up.
    const bool alongOther = isVertical ^ (axis == 1);
    auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but n children have n - 1 gaps: three of 50 with
    // spacing 10 come to 180, less 10 is 170. Without children nothing was added, so nothing may
    // be taken off.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    const float size = axis == 0 ? rt->rect().width : rt->rect().height;
    const bool alongOther = isVertical ^ (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    auto children = rectChildren();
    if (reverse_)
        std::reverse(children.begin(), children.end());
    if (alongOther) {
        const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // The upper bound is never below min, which std::clamp requires.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // An uncontrolled child is shifted inside its slot: a slot of 100, a child of 40
                // and an alignment of 0.5 give an offset of 30.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    const float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // With no flexible child to take the surplus, the whole block is aligned instead. The
        // total includes the padding, so that is taken off first.
        if (totalFlexible_[axis] == 0)
            pos = GetStartOffset(axis,
                                 totalPreferred_[axis] - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (totalFlexible_[axis] > 0)
            flexibleMultiplier = surplus / totalFlexible_[axis];
    }
    // Between the two totals all children shrink by the same fraction: a size of 150 with totals
    // 100 and 200 gives 0.5, halfway from minimum to preferred. Equal totals would divide by zero,
    // and 0 then gives the minimum.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep to the
        // computed layout.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
