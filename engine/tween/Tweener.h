// A tween of one value from a start to an end through a getter and a setter: positions, scales, colours,
// alphas, volumes and plain numbers all run on it.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Guard.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// What a tween needs of its value type: interpolation, sums for relative and incremental tweens, rounding.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Snap(float v) { return std::round(v); }
};
template <>
struct TweenValue<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};
template <>
struct TweenValue<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};
template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    static Color Add(Color a, Color b) { return a + b; }
    static Color Sub(Color a, Color b) { return a - b; }
    static Color Snap(Color v) { return v; }  // colours are never rounded
};

template <class T>
class Tweener final : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // A path other than a straight line (punches, shakes): the value at eased progress `t`.
    using Path = std::function<T(const T& start, const T& end, float t)>;

    Tweener(Getter getter, Setter setter, T endValue, double seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        duration = std::max(0.0, seconds);
    }

    Path path;
    // Adjusts an absolute end value once the start is known (rotations take the short way round).
    std::function<T(const T& start, const T& end)> adjustEnd;

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

    void Startup() override {
        if (fromApplied_)
            return;
        Guarded("Tween", "getter", [&] { start_ = getter_(); });
        if (relative)
            end_ = TweenValue<T>::Add(start_, end_);
        else if (adjustEnd)
            end_ = adjustEnd(start_, end_);
    }

    // From the given value to the current one: applied at once, as the tween will start there.
    bool MakeFrom() override {
        if (started)
            return false;
        T current{};
        Guarded("Tween", "getter", [&] { current = getter_(); });
        start_ = relative ? TweenValue<T>::Add(current, end_) : end_;
        end_ = current;
        fromApplied_ = true;
        started = true;  // the start values are taken; OnStart still fires with the first move
        pendingStart_ = true;
        Set(start_);
        return true;
    }

    void Render(int loopIndex, double position, bool fire) override {
        if (pendingStart_) {
            pendingStart_ = false;
            if (fire && onStart)
                Guarded("Tween", "OnStart", onStart);
            if (killed)
                return;
        }
        double at = position;
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1)
            at = duration - position;
        float progress = duration > 0 ? static_cast<float>(at / duration) : 1.0f;
        if (duration <= 0 && loopType == LoopType::Yoyo && loopIndex % 2 == 1)
            progress = 0;
        float eased = Eased(progress);
        T a = start_, b = end_;
        if (loopType == LoopType::Incremental && loopIndex > 0 && !path) {
            T step = TweenValue<T>::Sub(end_, start_);
            for (int i = 0; i < loopIndex; ++i) {
                a = TweenValue<T>::Add(a, step);
                b = TweenValue<T>::Add(b, step);
            }
        }
        T value = path ? path(a, b, eased) : TweenValue<T>::Lerp(a, b, eased);
        if (snapping)
            value = TweenValue<T>::Snap(value);
        Set(value);
    }

  private:
    void Set(const T& value) {
        Guarded("Tween", "setter", [&] { setter_(value); });
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool fromApplied_ = false;
    bool pendingStart_ = false;
};

}  // namespace engine
