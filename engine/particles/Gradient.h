// A colour gradient over 0..1: colour keys and alpha keys, blended linearly (particle colour over life).
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Gradient {
  public:
    Gradient() = default;
    // From `from` to `to` (colour and alpha).
    Gradient(Color from, Color to);
    // Keys as (time, colour) and (time, alpha) pairs, times in [0, 1].
    Gradient(std::vector<std::pair<float, Color>> colorKeys, std::vector<std::pair<float, float>> alphaKeys);

    // The colour at `t`; white when there are no keys.
    Color Evaluate(float t) const;

  private:
    std::vector<std::pair<float, Color>> colors_;
    std::vector<std::pair<float, float>> alphas_;
};

}  // namespace engine
