// A clip of keyed animation: curves on the properties of an object and its children (position, scale,
// rotation, colour and alpha, fill, active flag), sprite swaps, and events that call a method by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

class Transform;

// One animatable number. Positions, scales and rotations are local; rotations in degrees (Euler).
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    AnchoredX,
    AnchoredY,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationX,
    RotationY,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,      // through the object's ColorTarget (image, text, sprite renderer)
    GroupAlpha,  // through the object's AlphaTarget (canvas group)
    FillAmount,  // through the object's FillTarget
    Active,      // the object's active flag: on while the curve is at 0.5 or more
};

struct CurveBinding {
    std::string path;  // child path from the animated object ("" the object itself, "a/b" a descendant)
    AnimatedProperty property;
    AnimationCurve curve;
};

struct SpriteBinding {
    std::string path;
    std::vector<std::pair<float, std::string>> keys;  // (time, sprite name), each held until the next
};

struct AnimationEvent {
    float time = 0;
    std::string method;  // the message sent to the animated object's components
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name, float length = 0, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    // Seconds; at least as long as its longest curve.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetLength(float seconds) { length_ = seconds; }

    void AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void AddSprites(std::string path, std::vector<std::pair<float, std::string>> keys);
    void AddEvent(float time, std::string method);

    const std::vector<CurveBinding>& curves() const { return curves_; }
    const std::vector<SpriteBinding>& sprites() const { return sprites_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Applies the clip at `time` seconds (already wrapped or clamped into the clip) to `root` and its
    // descendants. Paths that lead nowhere are added to `missing` (when given) and skipped.
    void Sample(Transform& root, float time, std::vector<std::string>* missing = nullptr) const;

  private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<CurveBinding> curves_;
    std::vector<SpriteBinding> sprites_;
    std::vector<AnimationEvent> events_;  // sorted by time
};

}  // namespace engine
