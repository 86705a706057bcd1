// Scroll-view helpers: centring an item in a view, measuring a rectangle in another object's space, and scrolling
// a content so that a target's top meets the view's top with a short tween.
#pragma once

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class UIExtensions {
  public:
    // Scratch for the four corners of every bounds computation (main thread only).
    static inline std::array<engine::Vector3, 4> corners{};

    static constexpr float kScrollToRectSeconds = 0.5f;

    // Centres `target` vertically in the scroll view (normalised position clamped to 0..1).
    static void ScrollToCeneter(engine::ScrollRect& scrollRect, engine::RectTransform& target);
    // `distance` (in the view's space) as a fraction of the scrollable length along `axis` (0 horizontal,
    // 1 vertical, 2 depth). 0 when the content fits the view (nothing to scroll); an unknown axis is logged as
    // "Invalid Vector3 index!" and gives 0.
    static float NormalizeScrollDistance(engine::ScrollRect& scrollRect, int axis, float distance);
    // The box around the four corners of `source` in the local space of `target`; an empty box at the origin
    // without a source.
    static engine::Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);
    // Tweens `content`'s anchored y over 0.5 s (linear) so that `target`'s top meets the scroll view's top.
    static void ScrollToRect(engine::ScrollRect& scrollRect, engine::RectTransform& target,
                             engine::RectTransform& content);
    // The anchored y ScrollToRect tweens to.
    static float ScrollToRectCalc(engine::ScrollRect& scrollRect, engine::RectTransform& target,
                                  engine::RectTransform& content);
};
