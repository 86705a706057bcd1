// The screen's shape, by its width-to-height ratio a. The values are the ones saved and compared across the game.
#pragma once

enum class ScreenType {
    ExtraTall = 0,   // a <= 1.35
    Tall = 1,        // 1.35 < a <= 1.5
    Wide = 2,        // 2.0 <= a < 2.2
    Normal = 3,      // 1.65 < a < 2.0
    NormalTall = 4,  // 1.5 < a <= 1.65
    ExtraWide = 5,   // a >= 2.2
};

namespace game {
// The class of the ratio a = width / height; a ratio on a boundary of the taller classes falls into the taller one.
inline ScreenType ScreenTypeForAspect(float a) {
    if (a <= 1.35f)
        return ScreenType::ExtraTall;
    if (a <= 1.5f)
        return ScreenType::Tall;
    if (a <= 1.65f)
        return ScreenType::NormalTall;
    if (a < 2.0f)
        return ScreenType::Normal;
    if (a < 2.2f)
        return ScreenType::Wide;
    return ScreenType::ExtraWide;
}
}  // namespace game
