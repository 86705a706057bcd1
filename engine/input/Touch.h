// One finger (or pen tip) on the touch screen as the frame sees it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 rawPosition;    // where the touch began
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0;    // seconds since the touch last moved
    int tapCount = 1;
    float radius = 0;  // contact radius in pixels; a pen reports 0
    float radiusVariance = 0;
    float pressure = 1;  // 0..1
    float maximumPossiblePressure = 1;
    TouchType type = TouchType::Direct;
};

}  // namespace engine
