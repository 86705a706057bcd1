/*
 * Plays a tap by scaling its own object: SetTrigger starts or stops it, and Update advances it by
 * the frame time.
 */
#include "game/modes/pixel/PixelHand.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using game::PixelHand;

namespace {
constexpr float kTapSeconds = 0.3f;
}

void PixelHand::SetTrigger(std::string_view trigger) {
    if (!machineEnabled)
        return;
    if (trigger == kClickHint) {
        // A trigger during a tap starts it again from full size.
        ++taps;
        tapTime_ = 0;
    } else if (trigger == kIdle) {
        tapTime_ = -1;
        transform().SetLocalScale({1, 1, 1});
    }
}

void PixelHand::Update() {
    if (tapTime_ < 0)
        return;
    tapTime_ += engine::Time::deltaTime();
    if (tapTime_ >= kTapSeconds) {
        tapTime_ = -1;
        transform().SetLocalScale({1, 1, 1});
        return;
    }
    // Down to 85 % and back up: the finger presses the cell.
    const float s = 1.0f - 0.15f * std::sin(3.14159265f * tapTime_ / kTapSeconds);
    // Halfway, at 0.15 seconds, the sine is 1 and the scale 0.85.
    transform().SetLocalScale({s, s, 1});
}
