#include "game/canvas/utils/MathUtil.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Pinselo::Utils {

float MathUtil::LoopValue(float v, float min, float max) {
    const float r = max - min;
    if (r < 0)
        engine::Log::Error("MathUtil", "max must be greater than min");
    if (r == 0)
        return min;  // a range of one value: everything wraps onto it
    if (v > max)
        return v - r * (std::trunc((v - max) / r) + 1);
    if (v < min)
        return v - r * (std::trunc((v - min) / r) - 1);
    return v;
}

}  // namespace Pinselo::Utils
