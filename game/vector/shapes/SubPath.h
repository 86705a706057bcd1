// A run of path segments from one move-to: its first component is the start point.
#pragma once

#include <vector>

#include "game/vector/shapes/PathComponent.h"

namespace PinseloPro::Vectrine {

struct SubPath {
    bool closed = false;  // set by Z
    std::vector<PathComponent> path;
};

}  // namespace PinseloPro::Vectrine
