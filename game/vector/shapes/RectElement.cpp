// Rectangles as four corners.
#include "game/vector/shapes/RectElement.h"

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

bool RectElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    float* field = name == "x"        ? &x
                   : name == "y"      ? &y
                   : name == "width"  ? &width
                   : name == "height" ? &height
                                      : nullptr;
    if (!field)
        return false;
    if (!ImportUtilities::ParseFloat(value, *field)) {
        parsedWithoutErrors = false;
        throw ImportError("Failed to parse Rect attribute " + std::string(name) + " with value " + std::string(value));
    }
    return true;
}

std::vector<GraphicalElement::ContourPath> RectElement::BuildShape(const ImportSettings&) {
    ContourPath contour;
    contour.closed = true;
    contour.path = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
