// The time of one voice as both back ends keep it: where in its clip it is and how long it has played,
// advanced with the frames as a device would play it (a pause holds it, a loop wraps, a one-shot stops at the
// clip's end, played time counts real seconds).
#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

struct VoiceClock {
    double length = 0;    // the clip's seconds
    double position = 0;  // seconds into the clip
    double played = 0;    // real seconds of playing (pauses excluded)
    float rate = 1;       // clip seconds per real second
    bool loop = false;
    bool paused = false;

    // A clock at the settings' start (clamped to the clip), playing at `rate`.
    static VoiceClock Starting(double clipLength, const VoiceSettings& settings, float rate);

    // Moves on by `realSeconds`; true when a one-shot reached its end during the step (it played only up to
    // its end).
    bool Advance(double realSeconds);
};

}  // namespace engine
