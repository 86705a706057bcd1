// The one of six per-screen-type values (a scale or a position) that belongs to a screen type, for the adapters
// whose fields run ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide.
#pragma once

#include "engine/core/Math.h"
#include "game/core/device/ScreenType.h"

namespace game {
inline const engine::Vector3& ForScreenType(ScreenType type, const engine::Vector3& extraTall,
                                            const engine::Vector3& tall, const engine::Vector3& normalTall,
                                            const engine::Vector3& normal, const engine::Vector3& wide,
                                            const engine::Vector3& extraWide) {
    switch (type) {
        case ScreenType::ExtraTall:
            return extraTall;
        case ScreenType::Tall:
            return tall;
        case ScreenType::NormalTall:
            return normalTall;
        case ScreenType::Normal:
            return normal;
        case ScreenType::Wide:
            return wide;
        case ScreenType::ExtraWide:
            return extraWide;
    }
    return normal;
}
}  // namespace game
