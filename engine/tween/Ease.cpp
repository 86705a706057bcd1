/*
 * Maps progress t through an easing curve chosen by an enum value, and looks such values up by
 * name. EvaluateEase computes the simple curves in place and hands bounce and elastic to helpers;
 * many in-out forms are built from their in-ease by InOut. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kTwoPi = 6.28318530717958647692f;

// Four arcs of one parabola, each shifted to its own centre and raised so that neighbours meet at
// 1. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine under an exponential envelope. The ends are returned exactly, because the envelope is
// still about 0.001 at its small end.
float Elastic(float t, float amplitude, float period, bool in) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    float p = period > 0 ? period : 0.3f;
    float a = amplitude;
    float s;
    // asin(1 / a) needs a of at least 1, so smaller amplitudes are raised to 1, where the shift is
    // a quarter period. The shift s makes the sine term equal -1 at the start of the out curve,
    // which then begins at 0.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / kTwoPi * std::asin(1 / a);
    }
    if (in) {
        t -= 1;
        return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
    }
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    float p = period > 0 ? period : 0.45f;
    float a = amplitude;
    float s;
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / kTwoPi * std::asin(1 / a);
    }
    // Progress now runs from -1 to 1; both halves give 0.5 at 0, so they join without a jump.
    t = t * 2 - 1;
    if (t < 0)
        return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// In-out from an in-ease: the first half runs `in` on doubled time, the second half mirrors it.
template <class In>
float InOut(float t, In in) {
    // The halves meet at 0.5 only if in(1) is 1. For a square, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}

}  // namespace

// The elastic eases take overshoot as their amplitude, and they alone use period. In general t is
// not clamped: Linear returns it as given.
float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1 - Power(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            // The power is about 0.001 at t = 0, so the start is set to 0 explicitly.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0)
                return 0;
            if (t >= 1)
                return 1;
            return InOut(t, [](float x) { return std::pow(2.0f, 10 * (x - 1)); });
        case Ease::InCirc:
            // The max keeps rounding, or a t outside 0 to 1, from passing a negative number to
            // sqrt.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); });
        case Ease::InBack:
            // Negative until t reaches s / (s + 1), which is the pull back: with s = 1, t = 0.25
            // gives about -0.031 and t = 0.5 gives 0.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // InOut halves the dip, and the larger factor offsets that: at s = 1.70158 the dip
            // stays near 0.1.
            float s2 = s * 1.525f;
            return InOut(t, [s2](float x) { return x * x * ((s2 + 1) * x - s2); });
        }
        case Ease::InElastic:
            return Elastic(t, overshoot, period, true);
        case Ease::OutElastic:
            return Elastic(t, overshoot, period, false);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only for a value that matches none of the cases; it then acts as Linear.
    return t;
}

// Matches the exact, case-sensitive name and leaves out unchanged on failure. The index is cast
// straight to Ease, so kNames must follow the enum's order and values.
bool ParseEase(std::string_view name, Ease& out) {
    static constexpr std::array<std::string_view, 31> kNames = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace engine
