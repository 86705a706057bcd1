// A curve of keyframes with tangents, evaluated by cubic Hermite segments: custom tween easing,
// animation clip channels and particle size over life use it.
#pragma once

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key; infinity holds the previous value (a step)
    float outTangent = 0;  // slope leaving the key; infinity holds this value until the next key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    // Keys that hold their value until the next key (sprites, active flags).
    static AnimationCurve Steps(const std::vector<std::pair<float, float>>& timeValues);

    // Adds a key with smooth tangents (recomputed for its neighbours); keys stay sorted by time.
    void AddKey(float time, float value);
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 when empty).
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    // The value at `time`; before the first key and after the last the end values hold. Empty: 0.
    float Evaluate(float time) const;

    static constexpr float kStep = std::numeric_limits<float>::infinity();

  private:
    void SmoothTangents(std::size_t index);
    std::vector<Keyframe> keys_;
};

}  // namespace engine
