// One piece of a burst effect (a sparkle, a puff of dust): set back to the centre and played out from there, moving
// to where it flies, growing, and fading away in the second part of its flight.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
}

namespace game::effects {

struct BurstFlight {
    engine::Vector2 to;  // anchored position it flies to from the centre, eased out
    float seconds = 0.6f;
    float fromScale = 0.4f, toScale = 1;
    float growSeconds = 0.3f;
    engine::Ease grow = engine::Ease::OutBack;
    float fadeAfter = 0.3f;  // seconds into the flight; it is clear at its end
};

// Plays `flight` on `piece` (a UI object with an image); anything it was playing stops first.
void PlayBurstPiece(engine::GameObject& piece, const BurstFlight& flight);

// Stops `piece` where it is and leaves it clear, for an effect hidden mid-way.
void ClearBurstPiece(engine::GameObject& piece);

}  // namespace game::effects
