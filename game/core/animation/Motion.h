// Eased moves of one value over game time, run as timed sequences. The press bounce, the delayed calls and the
// window slides are built on these small timelines; each step starts from the value it finds, as a tween does.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

enum class MotionEase { Linear, OutQuad };

// The eased progress for time progress `t` in [0, 1].
inline float EaseMotion(MotionEase ease, float t) {
    return ease == MotionEase::Linear ? t : 1 - (1 - t) * (1 - t);
}

template <class V>
struct MotionStep {
    V target;
    float seconds = 0;
    MotionEase ease = MotionEase::OutQuad;
};

// Waits `delay` game seconds, then runs `steps` one after another and calls `onComplete` after the last.
// Times are counted from the call, so frame steps never stretch the timeline.
template <class V>
engine::Routine RunMotion(std::function<V()> get, std::function<void(const V&)> set, std::vector<MotionStep<V>> steps,
                          float delay, std::function<void()> onComplete = nullptr) {
    constexpr double kEpsilon = 1e-9;
    double start = engine::Time::timeAsDouble() + std::max(0.0f, delay);
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    size_t index = 0;
    V from = get();
    for (;;) {
        double now = engine::Time::timeAsDouble();
        while (index < steps.size()) {
            const MotionStep<V>& step = steps[index];
            double progress = step.seconds <= 0 ? 1.0 : (now - start) / step.seconds;
            if (progress + kEpsilon >= 1) {
                set(step.target);
                start += std::max(0.0f, step.seconds);
                if (++index < steps.size()) from = get();
                continue;
            }
            float t = EaseMotion(step.ease, static_cast<float>(std::max(0.0, progress)));
            set(from + (step.target - from) * t);
            break;
        }
        if (index == steps.size()) break;
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
}
