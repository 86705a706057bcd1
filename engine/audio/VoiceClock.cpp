/*
 * Tracks a voice's position in its clip and the real seconds it has played, wrapping loops and
 * reporting the end of other voices.
 */
#include "engine/audio/VoiceClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Ten steps of 0.1 sum to just under 1, so without this margin a 1 s clip would end a step late.
constexpr double kTimeEpsilon = 1e-9;
}

VoiceClock VoiceClock::Starting(double clipLength, const VoiceSettings& settings, float rate) {
    VoiceClock clock;
    clock.length = clipLength;
    clock.position = std::clamp(settings.startAt, 0.0, clipLength);
    clock.rate = rate;
    clock.loop = settings.loop;
    return clock;
}

bool VoiceClock::Advance(double realSeconds) {
    if (paused)
        return false;
    const double speed = std::max(0.0f, rate);
    const double advance = realSeconds * speed;
    if (loop && length > 0) {
        position = std::fmod(position + advance, length);
        played += realSeconds;
        return false;
    }
    if (position + advance >= length - kTimeEpsilon) {
        // Only the time up to the end counts: length 2, position 1.5 and speed 2 add 0.25 s. Speed
        // 0 must not reach the division.
        played += speed > 0 ? (length - position) / speed : realSeconds;
        position = length;
        return true;
    }
    position += advance;
    played += realSeconds;
    return false;
}

}  // namespace engine
