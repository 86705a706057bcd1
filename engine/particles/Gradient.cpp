/*
 * Evaluates a colour gradient from two independent key lists. The constructors leave both in time
 * order, which Blend relies on when Evaluate searches them.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class T, class Lerp>
T Blend(const std::vector<std::pair<float, T>>& keys, float t, T fallback, Lerp lerp) {
    if (keys.empty())
        return fallback;
    if (t <= keys.front().first)
        return keys.front().second;
    if (t >= keys.back().first)
        return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
            float f = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return lerp(keys[i - 1].second, keys[i].second, f);
        }
    return keys.back().second;
}

template <class T>
void SortKeys(std::vector<std::pair<float, T>>& keys) {
    // Stable, so keys at equal times keep their given order and form a hard step from the first to
    // the last.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

Gradient::Gradient(Color from, Color to) : colors_{{0, from}, {1, to}}, alphas_{{0, from.a}, {1, to.a}} {}

Gradient::Gradient(std::vector<std::pair<float, Color>> colorKeys, std::vector<std::pair<float, float>> alphaKeys)
    : colors_(std::move(colorKeys)), alphas_(std::move(alphaKeys)) {
    SortKeys(colors_);
    SortKeys(alphas_);
}

Color Gradient::Evaluate(float t) const {
    Color c = Blend(colors_, t, Color::white(), [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    // Replaces the alpha blended from the colour keys; without alpha keys the result is opaque.
    c.a = Blend(alphas_, t, 1.0f, [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

}  // namespace engine
