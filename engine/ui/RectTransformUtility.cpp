/*
 * Converts between window pixels and local space by treating world x and y as pixels, so the
 * camera arguments have no effect. The containment test works in local space and therefore follows
 * a rotated rectangle, whereas ScreenRect returns the upright box around it.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera*,
                                                              Vector2& localPoint) {
    Matrix4x4 inv = rect.worldToLocalMatrix();
    Vector3 p = inv.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0});
    localPoint = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                        Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    Rect r = rect.rect();
    // Positive padding moves each edge inwards, and the edges themselves count as inside: xMin 0
    // with a left padding of 10 accepts x from 10.
    return local.x >= r.xMin() + padding.x && local.x <= r.xMax() - padding.z && local.y >= r.yMin() + padding.y &&
           local.y <= r.yMax() - padding.w;
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera*, Vector3 world) {
    return {world.x, world.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
    Vector3 c[4];
    rect.GetWorldCorners(c);
    // Seeded from a corner, not from zero, which would stretch the box to the origin.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
