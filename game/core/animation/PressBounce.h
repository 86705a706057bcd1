// The press bounce shared by every button: a quick uniform squash of the control, then two springy chains at once,
// one on its height scale and one on its width scale.
#pragma once

#include "engine/core/GameObject.h"

namespace game {
struct BounceShape {
    float squash;      // uniform scale reached by the squash
    float squashTime;  // seconds
    float heightPeak, heightRise,
        heightSettle;  // height: to the peak in `heightRise` s, back to `rest` in `heightSettle` s
    float widthPeak, widthRise, widthSettle;  // width: the same
    float rest;                               // the scale both axes return to
};

// The central controller's bounce.
BounceShape CentralBounce();
// The common controller's bounce: around scale 1, or around `objectScale` (the control's own scale).
BounceShape CommonBounce();
BounceShape CommonBounceAround(float objectScale);
// The pointing hand's slow bounce (its speed factor of 1.5 is in the times).
BounceShape SlowBounce();

// Starts the bounce on `control` after `delay` game seconds. The control gets a DotweenObjectKill, so switching it
// off or destroying it stops the bounce where it is.
void PlayPressBounce(engine::GameObject& control, const BounceShape& shape, float delay);
}  // namespace game
