/*
 * Works out the padded clip rectangle in window pixels and rejects pointer positions outside the
 * padded rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect RectMask2D::canvasRect() const {
    if (!rectTransform())
        return {};
    Rect r = RectTransformUtility::ScreenRect(*rectTransform());
    Vector3 scale = transform().lossyScale();
    // Padding is in local units, hence the scale: left 10 and right 20 at scale 2 move x by 20 and
    // take 60 off the width.
    r.x += padding_.x * scale.x;
    r.y += padding_.y * scale.y;
    r.width -= (padding_.x + padding_.z) * scale.x;
    r.height -= (padding_.y + padding_.w) * scale.y;
    return r;
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    // A disabled mask lets every point through.
    if (!isActiveAndEnabled() || !rectTransform())
        return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera, padding_);
}

}  // namespace engine
