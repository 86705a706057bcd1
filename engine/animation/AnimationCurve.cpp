/*
 * Builds keyframe curves and samples them with cubic Hermite segments. The constructor and both
 * ways of adding a key keep the keys sorted by time, which the binary search in Evaluate relies
 * on. Tangents are slopes in value per unit of time, and an infinite one marks a step instead of a
 * slope.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep the order they were given in, which decides the values
    // on either side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Steps(const std::vector<std::pair<float, float>>& timeValues) {
    std::vector<Keyframe> keys;
    for (auto [time, value] : timeValues)
        keys.push_back({time, value, kStep, kStep});
    return AnimationCurve(std::move(keys));
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

void AnimationCurve::AddKey(float time, float value) {
    AddKey(Keyframe{time, value, 0, 0});
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].time == time) {
            if (i > 0)
                SmoothTangents(i - 1);
            SmoothTangents(i);
            if (i + 1 < keys_.size())
                SmoothTangents(i + 1);
        }
}

void AnimationCurve::SmoothTangents(size_t i) {
    // The slope between the neighbours (a one-sided slope at the ends), as curve editors do by default.
    const Keyframe& prev = keys_[i > 0 ? i - 1 : i];
    const Keyframe& next = keys_[i + 1 < keys_.size() ? i + 1 : i];
    // Keys (0, 0), (1, 5) and (2, 4) give the middle one (4 - 0) / 2 = 2. A lone key has dt 0 and
    // gets a flat tangent.
    float dt = next.time - prev.time;
    float slope = dt > 0 ? (next.value - prev.value) / dt : 0;
    keys_[i].inTangent = keys_[i].outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0)
        return b.value;
    // Must come before the polynomial: at s = 0 the weight h10 is 0, and 0 times infinity would
    // give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. EaseInOut(0, 0,
    // 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
