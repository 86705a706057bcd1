// Viewport mapping as SVG defines it: scale, then align the scaled box inside the viewport.
#include "game/vector/attributes/ViewBox.h"

#include <algorithm>
#include <string>

#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {

// Reads a viewBox and builds the matrix that fits it into a viewport. Parse takes exactly four
// numbers and refuses sizes that are not above zero; MapInto divides by those sizes, so it relies
// on a box that passed Parse or keeps the same rule.
std::optional<ViewBox> ViewBox::Parse(std::string_view text) {
    SvgNumberScanner scanner(text);
    ViewBox box;
    float* fields[4] = {&box.x, &box.y, &box.width, &box.height};
    for (float* field : fields) {
        auto value = scanner.Number();
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    // Written as !(size > 0) so that a NaN is refused as well.
    if (!scanner.AtEnd() || !(box.width > 0) || !(box.height > 0))
        return std::nullopt;
    return box;
}

Matrix ViewBox::MapInto(float viewportWidth, float viewportHeight, std::string_view preserveAspectRatio) const {
    std::string_view text = SvgNumbers::Trim(preserveAspectRatio);
    if (text.substr(0, 5) == "defer")
        text = SvgNumbers::Trim(text.substr(5));
    const size_t space = text.find_first_of(" \t\r\n");
    const std::string_view align = text.substr(0, space);
    const std::string_view meetOrSlice =
        space == std::string_view::npos ? std::string_view() : SvgNumbers::Trim(text.substr(space));
    double sx = viewportWidth / width, sy = viewportHeight / height;
    double tx = 0, ty = 0;
    if (align != "none") {
        // Meet takes the smaller factor so the whole box shows, slice the larger so the viewport
        // is covered. A 100 x 50 box in a 200 x 200 viewport has factors 2 and 4; meet uses 2.
        const double s = meetOrSlice == "slice" ? std::max(sx, sy) : std::min(sx, sy);
        sx = sy = s;
        auto part = [](std::string_view a, size_t at) {
            const std::string_view p = a.size() >= at + 4 ? a.substr(at, 4) : std::string_view();
            return p == "XMin" || p == "YMin" ? 0.0 : p == "XMax" || p == "YMax" ? 1.0 : 0.5;
        };
        // "xMinYMax": the x part is letters 1-4 ("Min"/"Mid"/"Max" after the lower-case x), y part 5-8.
        const std::string upper = "X" + std::string(align.size() > 1 ? align.substr(1) : std::string_view());
        const double ax = align.size() == 8 ? part(upper, 0) : 0.5;
        const double ay = align.size() == 8 ? part(upper, 4) : 0.5;
        // The room left over is shared out by the alignment: that box becomes 200 x 100, so
        // xMidYMid gives tx 0 and ty (200 - 100) * 0.5 = 50. With slice the room is zero or
        // negative and the overhang is shared out instead.
        tx = (viewportWidth - width * s) * ax;
        ty = (viewportHeight - height * s) * ay;
    }
    // The rightmost factor acts first: the box's corner goes to the origin, then come scaling and
    // alignment.
    return MatrixUtils::Translate(tx, ty) * MatrixUtils::Scale(sx, sy) * MatrixUtils::Translate(-x, -y);
}

}  // namespace PinseloPro::Vectrine
