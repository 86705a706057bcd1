// Wrapping of whole numbers and floats into ranges (the undo ring, the hue offset).
#pragma once

namespace Pinselo::Utils {

struct MathUtil {
    // v + 1, or min once that reaches max.
    static int IncrementIntLoop(int v, int min, int max) { return v + 1 < max ? v + 1 : min; }
    // v - 1, or max - 1 once that falls below min.
    static int DecrementIntLoop(int v, int min, int max) { return v - 1 >= min ? v - 1 : max - 1; }
    // v wrapped into [min, max], both ends included; max < min is logged and still computed.
    static float LoopValue(float v, float min, float max);
};

}  // namespace Pinselo::Utils
