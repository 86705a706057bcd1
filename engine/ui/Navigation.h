// How a selectable hands the selection on when an arrow key is pressed: not at all, automatically to the
// nearest selectable in the direction (horizontally, vertically or both), or to explicit targets.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Selectable;

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
    static Navigation defaultNavigation() { return {}; }
};

}  // namespace engine
