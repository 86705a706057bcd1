// Two object helpers of the painting toolkit.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Pinselo::Utils {

struct GOUtil {
    // The object's component of kind T, added when missing.
    template <class T>
    static T& AddComponentIfNoExists(engine::GameObject& object) {
        return object.GetOrAddComponent<T>();
    }
    // Local position (0, 0, 0) and local scale (1, 1, 1).
    static void ResetLocalPosition(engine::Transform& transform) {
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalScale({1, 1, 1});
    }
    static void ResetLocalPosition(engine::GameObject& object) { ResetLocalPosition(object.transform()); }
};

}  // namespace Pinselo::Utils
