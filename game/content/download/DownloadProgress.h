// The whole-percent rounding the bundle sources report progress with.
#pragma once

#include <algorithm>
#include <cmath>

namespace game {
// `percent` rounded to a whole number (halves go to the even neighbour) and kept within 0..100.
inline float WholePercent(double percent) {
    double whole = std::floor(percent);
    const double rest = percent - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<float>(std::clamp(whole, 0.0, 100.0));
}
}  // namespace game
