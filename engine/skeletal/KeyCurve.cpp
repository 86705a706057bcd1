#include "engine/skeletal/KeyCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of the cubic Bezier with end points 0 and 1 at parameter s.
float Cubic(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}
float CubicSlope(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

KeyCurve KeyCurve::Bezier(float cx1, float cy1, float cx2, float cy2) {
    KeyCurve curve(Kind::Bezier);
    curve.cx1_ = std::clamp(cx1, 0.0f, 1.0f);
    curve.cy1_ = cy1;
    curve.cx2_ = std::clamp(cx2, 0.0f, 1.0f);
    curve.cy2_ = cy2;
    return curve;
}

float KeyCurve::Apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind_) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Find s with x(s) = t: Newton steps, falling back to bisection where the slope is flat.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 24; ++i) {
        float x = Cubic(cx1_, cx2_, s) - t;
        if (std::fabs(x) < 1e-6f)
            break;
        if (x > 0)
            hi = s;
        else
            lo = s;
        float slope = CubicSlope(cx1_, cx2_, s);
        float next = std::fabs(slope) > 1e-6f ? s - x / slope : -1;
        s = (next > lo && next < hi) ? next : (lo + hi) / 2;
    }
    return Cubic(cy1_, cy2_, s);
}

}  // namespace engine
