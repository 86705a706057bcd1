/*
 * Measures rectangles in the scroll view's own space and turns the distances into scroll
 * positions. TransformBoundsTo is the base of the other calculations: centring divides its result
 * by the scrollable length, while scrolling to a rect adds it to the content's anchored y. All of
 * them share the static corners buffer, which each measurement with a source overwrites.
 */
#include "game/core/scroll/UIExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

namespace {

// Without a viewport the scroll view's own rectangle is the window.
engine::RectTransform& ViewOf(engine::ScrollRect& scrollRect) {
    engine::RectTransform* viewport = scrollRect.viewport();
    return viewport ? *viewport : *scrollRect.rectTransform();
}

float Component(engine::Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

engine::Bounds UIExtensions::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (!source)
        return engine::Bounds({0, 0, 0}, {0, 0, 0});
    source->GetWorldCorners(corners.data());
    const engine::Matrix4x4 toTarget = target.worldToLocalMatrix();
    engine::Vector3 first = toTarget.MultiplyPoint3x4(corners[0]);
    // The box starts at the first corner, not at the origin, which would otherwise be included in
    // it.
    engine::Bounds box(first, {0, 0, 0});
    for (int i = 1; i < 4; ++i)
        box.Encapsulate(toTarget.MultiplyPoint3x4(corners[i]));
    return box;
}

float UIExtensions::NormalizeScrollDistance(engine::ScrollRect& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2) {
        engine::Log::Error("UIExtensions", "Invalid Vector3 index!");
        return 0;
    }
    engine::RectTransform& view = ViewOf(scrollRect);
    const engine::Rect viewRect = view.rect();
    const engine::Vector3 viewSize{viewRect.width, viewRect.height, 0};
    const engine::Vector3 contentSize =
        scrollRect.content() ? TransformBoundsTo(scrollRect.content(), view).size() : engine::Vector3{0, 0, 0};
    // Content 1000 high in a view 400 high leaves 600 to scroll, so a distance of 150 becomes
    // 0.25.
    const float scrollable = Component(contentSize, axis) - Component(viewSize, axis);
    // A content no larger than the view has nowhere to scroll.
    if (scrollable <= 0)
        return 0;
    return distance / scrollable;
}

void UIExtensions::ScrollToCeneter(engine::ScrollRect& scrollRect, engine::RectTransform& target) {
    engine::RectTransform& view = ViewOf(scrollRect);
    const engine::Rect viewRect = view.rect();
    const float centreLine = viewRect.y + viewRect.height / 2;
    // Positive when the target lies below the centre line, since y grows upwards.
    const float distance = centreLine - TransformBoundsTo(&target, view).center.y;
    // A lower normalised value shows content further down, hence the subtraction: from 0.8, a
    // target 150 below the centre with 600 scrollable gives 0.55. Near either end the clamp wins
    // and the target stays off centre.
    const float position = scrollRect.verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    scrollRect.SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

float UIExtensions::ScrollToRectCalc(engine::ScrollRect& scrollRect, engine::RectTransform& target,
                                     engine::RectTransform& content) {
    // Measures against the scroll view's own rectangle, even when it has a viewport.
    engine::RectTransform& view = *scrollRect.rectTransform();
    const float viewTop = view.rect().yMax();
    const float targetCentre = TransformBoundsTo(&target, view).center.y;
    // The gap between the view's top and the target's top is added to the current y. With y 100,
    // view top 200, target centre -50 and height 80 the result is 100 + (200 + 50 - 40) = 310.
    // sizeDelta.y equals the height only while the target's anchors do not stretch vertically.
    return content.anchoredPosition().y + (viewTop - targetCentre - target.sizeDelta().y / 2);
}

void UIExtensions::ScrollToRect(engine::ScrollRect& scrollRect, engine::RectTransform& target,
                                engine::RectTransform& content) {
    // The end value is computed once, from the layout before the tween moves the content.
    const float end = ScrollToRectCalc(scrollRect, target, content);
    engine::tween::AnchorPosY(content, end, kScrollToRectSeconds).SetEase(engine::Ease::Linear);
}
