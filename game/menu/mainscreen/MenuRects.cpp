/*
 * Measures elements as upright rectangles and unites them: RectInParent leaves the element's own
 * scale out, RectIn carries the result on through the parents' transforms, and Grow collects
 * several into one.
 */
#include "game/menu/mainscreen/MenuRects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace game::mainscreen {

engine::Rect RectInParent(const engine::RectTransform& element) {
    engine::Rect r = element.rect();
    const engine::Vector3 at = element.localPosition();
    r.x += at.x;
    r.y += at.y;
    return r;
}

engine::Rect RectIn(const engine::RectTransform& element, const engine::Transform& space) {
    const engine::Rect local = RectInParent(element);
    const engine::Transform* parent = element.parent();
    if (!parent || parent == &space)
        return local;
    // Goes through world space, so the scales of the parents in between do count. Min and abs keep
    // the size positive where a negative scale swaps the two corners.
    engine::Vector3 a = space.InverseTransformPoint(parent->TransformPoint({local.xMin(), local.yMin(), 0}));
    engine::Vector3 b = space.InverseTransformPoint(parent->TransformPoint({local.xMax(), local.yMax(), 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Grow(std::optional<engine::Rect>& into, const engine::Rect& add) {
    if (!into) {
        into = add;
        return;
    }
    const float x0 = std::min(into->xMin(), add.xMin()), y0 = std::min(into->yMin(), add.yMin());
    const float x1 = std::max(into->xMax(), add.xMax()), y1 = std::max(into->yMax(), add.yMax());
    into = engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace game::mainscreen
