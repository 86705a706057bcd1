/*
 * Computes eased values for animation: a curve maps elapsed time t, from 0 to d, onto a value that
 * runs from b to b + c. Time is divided by d along the way, so d must not be zero, and no curve
 * clamps t. The out-in forms are put together by OutIn from the out and in curves of their family.
 * The functions keep no state; the methods table makes them selectable by TweenType, and
 * ChangeVector runs the selected one once per axis.
 */
#include "game/canvas/utils/Tween.h"

#include <cmath>

namespace Pinselo::Utils {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the back curves overshoot: about 10% of c for the in and out forms.
constexpr float kBack = 1.70158f;

// An out-in curve: the out-curve over the first half, the in-curve over the second.
float OutIn(Tween::Function out, Tween::Function in, float t, float b, float c, float d) {
    // Each half covers c / 2 at double speed. With b = 0, c = 10, d = 2 and the quad pair, t = 0.5
    // calls out(1, 0, 5, 2) = 3.75; t = 1 enters the in-curve at time 0 and gives 5, where the
    // halves meet.
    if (t < d / 2)
        return out(t * 2, b, c / 2, d);
    return in(t * 2 - d, b + c / 2, c / 2, d);
}

}  // namespace

float Tween::EaseNone(float t, float b, float c, float d) {
    return c * t / d + b;
}

float Tween::EaseInQuad(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
float Tween::EaseOutQuad(float t, float b, float c, float d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
float Tween::EaseInOutQuad(float t, float b, float c, float d) {
    // Rescales t to 0..2 in place: below 1 the in-curve covers the first c / 2, from 1 on the
    // shifted t drives the mirrored out-curve. The later in-out curves that divide by d / 2 split
    // the same way.
    if ((t /= d / 2) < 1)
        return c / 2 * t * t + b;
    --t;
    return -c / 2 * (t * (t - 2) - 1) + b;
}
float Tween::EaseOutInQuad(float t, float b, float c, float d) {
    return OutIn(EaseOutQuad, EaseInQuad, t, b, c, d);
}

float Tween::EaseInCubic(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}
float Tween::EaseOutCubic(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}
float Tween::EaseInOutCubic(float t, float b, float c, float d) {
    if ((t /= d / 2) < 1)
        return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}
float Tween::EaseOutInCubic(float t, float b, float c, float d) {
    return OutIn(EaseOutCubic, EaseInCubic, t, b, c, d);
}

float Tween::EaseInQuart(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}
float Tween::EaseOutQuart(float t, float b, float c, float d) {
    // t now runs from -1 to 0. An even power loses the sign, hence -c and - 1 here where the cubic
    // and quint forms have c and + 1.
    t = t / d - 1;
    return -c * (t * t * t * t - 1) + b;
}
float Tween::EaseInOutQuart(float t, float b, float c, float d) {
    if ((t /= d / 2) < 1)
        return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}
float Tween::EaseOutInQuart(float t, float b, float c, float d) {
    return OutIn(EaseOutQuart, EaseInQuart, t, b, c, d);
}

float Tween::EaseInQuint(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
float Tween::EaseOutQuint(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float Tween::EaseInOutQuint(float t, float b, float c, float d) {
    if ((t /= d / 2) < 1)
        return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}
float Tween::EaseOutInQuint(float t, float b, float c, float d) {
    return OutIn(EaseOutQuint, EaseInQuint, t, b, c, d);
}

float Tween::EaseInSine(float t, float b, float c, float d) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}
float Tween::EaseOutSine(float t, float b, float c, float d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}
float Tween::EaseInOutSine(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}
float Tween::EaseOutInSine(float t, float b, float c, float d) {
    return OutIn(EaseOutSine, EaseInSine, t, b, c, d);
}

float Tween::EaseInExpo(float t, float b, float c, float d) {
    // Without the test the curve would start at b + c / 1024, since 2^-10 is not zero.
    return t == 0 ? b : c * std::pow(2.0f, 10 * (t / d - 1)) + b;
}
float Tween::EaseOutExpo(float t, float b, float c, float d) {
    return t == d ? b + c : c * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float Tween::EaseInOutExpo(float t, float b, float c, float d) {
    if (t == 0)
        return b;
    // Both ends are tested before the next condition rescales t, after which t == d would no
    // longer mark the end.
    if (t == d)
        return b + c;
    if ((t /= d / 2) < 1)
        return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2.0f, -10 * --t) + 2) + b;
}
float Tween::EaseOutInExpo(float t, float b, float c, float d) {
    return OutIn(EaseOutExpo, EaseInExpo, t, b, c, d);
}

float Tween::EaseInCirc(float t, float b, float c, float d) {
    t /= d;
    // t / d has to stay within -1 to 1; beyond that the root of a negative number makes the result
    // NaN.
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float Tween::EaseOutCirc(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float Tween::EaseInOutCirc(float t, float b, float c, float d) {
    if ((t /= d / 2) < 1)
        return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}
float Tween::EaseOutInCirc(float t, float b, float c, float d) {
    return OutIn(EaseOutCirc, EaseInCirc, t, b, c, d);
}

// Elastic: period 0.3 d (0.45 d in-out), amplitude c, phase p / 4.
float Tween::EaseInElastic(float t, float b, float c, float d) {
    if (t == 0)
        return b;
    if ((t /= d) == 1)
        return b + c;
    // s is a quarter period, which shifts the sine by pi / 2: at t = d the sine is -1 and the
    // leading minus turns it into +c, so the curve meets its end value.
    const float p = d * 0.3f, s = p / 4;
    t -= 1;
    return -(c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
}
float Tween::EaseOutElastic(float t, float b, float c, float d) {
    if (t == 0)
        return b;
    if ((t /= d) == 1)
        return b + c;
    const float p = d * 0.3f, s = p / 4;
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
float Tween::EaseInOutElastic(float t, float b, float c, float d) {
    if (t == 0)
        return b;
    // t was divided by d / 2, so the end lies at 2, not 1.
    if ((t /= d / 2) == 2)
        return b + c;
    const float p = d * 0.45f, s = p / 4;
    if (t < 1) {
        t -= 1;
        return -0.5f * (c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
    }
    t -= 1;
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}
float Tween::EaseOutInElastic(float t, float b, float c, float d) {
    return OutIn(EaseOutElastic, EaseInElastic, t, b, c, d);
}

float Tween::EaseInBack(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * ((kBack + 1) * t - kBack) + b;
}
float Tween::EaseOutBack(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * ((kBack + 1) * t + kBack) + 1) + b;
}
float Tween::EaseInOutBack(float t, float b, float c, float d) {
    // Each half spans only c / 2, so the constant is enlarged to keep the overshoot near 10% of
    // the whole c.
    const float s = kBack * 1.525f;
    if ((t /= d / 2) < 1)
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
float Tween::EaseOutInBack(float t, float b, float c, float d) {
    return OutIn(EaseOutBack, EaseInBack, t, b, c, d);
}

float Tween::EaseOutBounce(float t, float b, float c, float d) {
    // Four parabolas of equal steepness that meet at the full value c: 7.5625 is 2.75 squared, so
    // the first gives c at t / d = 1 / 2.75. At half time the second applies and gives about 0.766
    // c.
    if ((t /= d) < 1 / 2.75f)
        return c * (7.5625f * t * t) + b;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
float Tween::EaseInBounce(float t, float b, float c, float d) {
    // Plays the out-bounce backwards and subtracts it from c; b goes in as 0 so that it is added
    // only once.
    return c - EaseOutBounce(d - t, 0, c, d) + b;
}
float Tween::EaseInOutBounce(float t, float b, float c, float d) {
    if (t < d / 2)
        return EaseInBounce(t * 2, 0, c, d) * 0.5f + b;
    return EaseOutBounce(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}
float Tween::EaseOutInBounce(float t, float b, float c, float d) {
    return OutIn(EaseOutBounce, EaseInBounce, t, b, c, d);
}

// The order must match TweenType, whose value is the index; a swapped pair would still compile and
// ease with the wrong curve.
const std::array<Tween::Function, Tween::kCount> Tween::methods{
    EaseNone,       EaseInQuad,     EaseOutQuad,    EaseInOutQuad,    EaseOutInQuad,    EaseInCubic,     EaseOutCubic,
    EaseInOutCubic, EaseOutInCubic, EaseInQuart,    EaseOutQuart,     EaseInOutQuart,   EaseOutInQuart,  EaseInQuint,
    EaseOutQuint,   EaseInOutQuint, EaseOutInQuint, EaseInSine,       EaseOutSine,      EaseInOutSine,   EaseOutInSine,
    EaseInExpo,     EaseOutExpo,    EaseInOutExpo,  EaseOutInExpo,    EaseInCirc,       EaseOutCirc,     EaseInOutCirc,
    EaseOutInCirc,  EaseInElastic,  EaseOutElastic, EaseInOutElastic, EaseOutInElastic, EaseInBack,      EaseOutBack,
    EaseInOutBack,  EaseOutInBack,  EaseInBounce,   EaseOutBounce,    EaseInOutBounce,  EaseOutInBounce,
};

engine::Vector3 Tween::ChangeVector(TweenType type, engine::Vector3 start, engine::Vector3 change, float t, float d) {
    const Function f = methods[static_cast<size_t>(type)];
    return {f(t, start.x, change.x, d), f(t, start.y, change.y, d), f(t, start.z, change.z, d)};
}

}  // namespace Pinselo::Utils
