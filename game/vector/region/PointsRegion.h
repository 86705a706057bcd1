// One horizontal span of the region flood fill.
#pragma once

namespace PinseloPro::Vectrine {

struct PointsRegion {
    int direction = 1;  // +1 or -1: the row step in which the fill continues from this span
    int xLeft = 0;      // first column, inclusive
    int xRight = 0;     // last column, inclusive
    int y = 0;          // the row
};

}  // namespace PinseloPro::Vectrine
