// Rectangles of the menu's elements as the layout placed them, without the scale their own press and entrance
// animations give them, so that a bouncing button never moves the layout around it.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game::mainscreen {

// The element's rectangle in its parent's space (the parent's pivot at the origin).
engine::Rect RectInParent(const engine::RectTransform& element);
// The element's rectangle mapped from its parent's space into `space` (an ancestor of the element).
engine::Rect RectIn(const engine::RectTransform& element, const engine::Transform& space);
// The smallest rectangle holding both; an empty `into` takes `add` as it is.
void Grow(std::optional<engine::Rect>& into, const engine::Rect& add);

}  // namespace game::mainscreen
