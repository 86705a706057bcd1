// One object a pointer ray hit, as raycasters report it (the topmost first after sorting).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr;
    float distance = 0;
    int depth = 0;         // drawing order across all canvases: higher lies on top
    int sortingOrder = 0;  // of the canvas that draws the hit
    Vector2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
