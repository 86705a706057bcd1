// The viewBox of an svg or symbol element and its mapping into a viewport by preserveAspectRatio.
#pragma once

#include <optional>
#include <string_view>

#include "game/vector/matrix/Matrix.h"

namespace PinseloPro::Vectrine {

struct ViewBox {
    float x = 0, y = 0, width = 0, height = 0;

    // "min-x min-y width height"; none unless both sizes are above zero.
    static std::optional<ViewBox> Parse(std::string_view text);

    // The matrix that maps this box onto a viewport of `width` x `height` at the origin: scaled by
    // `preserveAspectRatio` ("none", or an alignment such as "xMidYMid" followed by "meet" or "slice"; the default
    // is "xMidYMid meet") and aligned. An alignment that cannot be read counts as the default.
    Matrix MapInto(float viewportWidth, float viewportHeight, std::string_view preserveAspectRatio) const;
};

}  // namespace PinseloPro::Vectrine
