// The two ends of the gameplay close panel's keyboard ring, Undo and Next, that the screens laid over the board
// link their own buttons between.
#pragma once

class ExplicitKeyboardNavigation;

namespace engine {
class Selectable;
}

namespace game {
struct CloseRingEnds {
    engine::Selectable* undo = nullptr;
    engine::Selectable* next = nullptr;
};

// The entries of `navigator` that are the gameplay screen's Undo and Next buttons (or are named "Undo" and
// "NextButton"); none for an end the ring does not hold.
CloseRingEnds FindCloseRingEnds(const ExplicitKeyboardNavigation& navigator);
}  // namespace game
