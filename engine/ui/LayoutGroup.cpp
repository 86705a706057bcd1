/*
 * Shared arithmetic for layout groups: which children take part, where the content starts, and how
 * a child's rectangle is set. Offsets run from the parent's left or top edge, with axis 0
 * horizontal and 1 vertical. A group can feed the result of GetStartOffset into SetChildAlongAxis,
 * which turns it into anchors, size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        RectTransform* rt = child->asRect();
        if (!rt || !child->gameObject().activeInHierarchy())
            continue;
        bool ignored = false;
        // An object may carry several layout elements; one enabled element that ignores layout is
        // enough to leave the child out.
        for (LayoutElement* e : child->gameObject().GetComponents<LayoutElement>())
            if (e->enabled() && e->ignoreLayout())
                ignored = true;
        if (!ignored)
            out.push_back(rt);
    }
    return out;
}

// Reads the anchor as a cell in rows of three, giving 0, 0.5 or 1. Value 5 gives 5 % 3 = 2, so 1
// across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available =
        rectTransform() ? (axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height) : 0;
    // With width 200, padding 10 on each side and content 100, the surplus is 80; centred, the
    // start is 10 + 40 = 50. Content that doesn't fit makes the surplus negative, so any alignment
    // but left or top starts before the padding.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetInsetAndSizeFromParentEdge(RectTransform& child, int axis, float inset, float size) {
    // Left and top edges: the anchor sits on that edge of the parent.
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    Vector2 pos = child.anchoredPosition(), sizeDelta = child.sizeDelta();
    const Vector2 pivot = child.pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sizeDelta.x = size;
        pos.x = inset + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sizeDelta.y = size;
        // Y grows upwards, so moving down from the top is negative: inset 10, size 40 and pivot
        // 0.5 give -30.
        pos.y = -inset - size * (1 - pivot.y);
    }
    child.SetAnchors(amin, amax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetInsetAndSizeFromParentEdge(child, axis, pos, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    SetInsetAndSizeFromParentEdge(child, axis, pos, size);
}

}  // namespace engine
