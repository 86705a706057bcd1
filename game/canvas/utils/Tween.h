// Easing equations in the (t elapsed, b start, c change, d duration) form, indexed by TweenType, and a
// component-wise vector ease for the camera fit.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Pinselo::Utils {

// The value is the index into Tween::methods, so the order matters: Linear is 0, then ten families
// of four follow as in, out, in-out, out-in. EaseInQuint, for example, is 1 + 3 * 4 = 13. A new
// entry needs its function at the same place in the table and a higher kCount.
enum class TweenType : int {
    Linear,
    // From quad to circ, in starts slowly and out ends slowly; in-out is slow at both ends, out-in
    // in the middle.
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseOutInQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseOutInCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseOutInQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseOutInQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseOutInSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseOutInExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseOutInCirc,
    // The in, out and in-out forms of elastic and back leave the range b to b + c for a while; the
    // out-in forms swing around the midpoint b + c / 2 instead. A value that must stay in range
    // needs another family or a clamp.
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    // The bounce curves rebound from the end values without passing them.
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
};

struct Tween {
    using Function = float (*)(float t, float b, float c, float d);
    // One linear curve plus 10 * 4 others. If the count exceeded the entries in the table, the
    // remaining pointers would be null; if it were too small, the table would not compile.
    static constexpr int kCount = 41;
    // One function per TweenType; Linear's is EaseNone.
    static const std::array<Function, kCount> methods;

    // The lookup has no range check, so type must be a declared value. t is not clamped either:
    // Linear with b = 0, c = 10, d = 2 and t = 3 gives 15, so the caller has to stop at d.
    static float Ease(TweenType type, float t, float b, float c, float d) {
        return methods[static_cast<size_t>(type)](t, b, c, d);
    }
    // Each component eased on its own.
    static engine::Vector3 ChangeVector(TweenType type, engine::Vector3 start, engine::Vector3 change, float t,
                                        float d);

    // The curves share one signature so that they fit Function, both for the table and as
    // arguments to the out-in combiner.
    static float EaseNone(float t, float b, float c, float d);
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutQuad(float t, float b, float c, float d);
    static float EaseOutInQuad(float t, float b, float c, float d);
    static float EaseInCubic(float t, float b, float c, float d);
    static float EaseOutCubic(float t, float b, float c, float d);
    static float EaseInOutCubic(float t, float b, float c, float d);
    static float EaseOutInCubic(float t, float b, float c, float d);
    static float EaseInQuart(float t, float b, float c, float d);
    static float EaseOutQuart(float t, float b, float c, float d);
    static float EaseInOutQuart(float t, float b, float c, float d);
    static float EaseOutInQuart(float t, float b, float c, float d);
    static float EaseInQuint(float t, float b, float c, float d);
    static float EaseOutQuint(float t, float b, float c, float d);
    static float EaseInOutQuint(float t, float b, float c, float d);
    static float EaseOutInQuint(float t, float b, float c, float d);
    static float EaseInSine(float t, float b, float c, float d);
    static float EaseOutSine(float t, float b, float c, float d);
    static float EaseInOutSine(float t, float b, float c, float d);
    static float EaseOutInSine(float t, float b, float c, float d);
    static float EaseInExpo(float t, float b, float c, float d);
    static float EaseOutExpo(float t, float b, float c, float d);
    static float EaseInOutExpo(float t, float b, float c, float d);
    static float EaseOutInExpo(float t, float b, float c, float d);
    static float EaseInCirc(float t, float b, float c, float d);
    static float EaseOutCirc(float t, float b, float c, float d);
    static float EaseInOutCirc(float t, float b, float c, float d);
    static float EaseOutInCirc(float t, float b, float c, float d);
    static float EaseInElastic(float t, float b, float c, float d);
    static float EaseOutElastic(float t, float b, float c, float d);
    static float EaseInOutElastic(float t, float b, float c, float d);
    static float EaseOutInElastic(float t, float b, float c, float d);
    static float EaseInBack(float t, float b, float c, float d);
    static float EaseOutBack(float t, float b, float c, float d);
    static float EaseInOutBack(float t, float b, float c, float d);
    static float EaseOutInBack(float t, float b, float c, float d);
    static float EaseInBounce(float t, float b, float c, float d);
    static float EaseOutBounce(float t, float b, float c, float d);
    static float EaseInOutBounce(float t, float b, float c, float d);
    static float EaseOutInBounce(float t, float b, float c, float d);
};

}  // namespace Pinselo::Utils
