// The standard easing set: how a tween's progress (0 to 1 in time) maps to progress in value.
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for `t` in [0, 1]. `overshoot` is how far back eases swing past their ends (the usual
// 1.70158 gives 10 %) and the amplitude of elastic eases; `period` is the elastic oscillation period
// (0: the usual 0.3, or 0.45 for in-out).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// Reads the ease named like its enumerator ("OutBack"); false when the name is unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
