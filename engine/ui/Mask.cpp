/*
 * Limits raycasts to the mask's rectangle; a mask that is inactive, disabled or without a
 * rectangle lets every point through.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    if (!isActiveAndEnabled() || !rectTransform())
        return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
