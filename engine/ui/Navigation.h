// How a selectable hands the selection on when an arrow key is pressed: not at all, automatically to the
// nearest selectable in the direction (horizontally, vertically or both), or to explicit targets.
#pragma once

#include <utility>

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
    // Arrows leading to the given targets; a null target leaves the selection where it is.
    static Navigation Explicit(Ref<Selectable> up, Ref<Selectable> down, Ref<Selectable> left, Ref<Selectable> right) {
        return {Mode::Explicit, false, std::move(up), std::move(down), std::move(left), std::move(right)};
    }
};

}  // namespace engine
