// Circles share the ellipse outline.
#include "game/vector/shapes/CircleElement.h"

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/shapes/EllipseElement.h"

namespace PinseloPro::Vectrine {

bool CircleElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    float* field = name == "cx" ? &cx : name == "cy" ? &cy : name == "r" ? &r : nullptr;
    if (!field)
        return false;
    if (!ImportUtilities::ParseFloat(value, *field)) {
        parsedWithoutErrors = false;
        throw ImportError("Failed to parse Circle attribute " + std::string(name) + " with value " +
                          std::string(value));
    }
    return true;
}

std::vector<GraphicalElement::ContourPath> CircleElement::BuildShape(const ImportSettings& settings) {
    ContourPath contour;
    contour.closed = true;
    contour.path = EllipseElement::MakeEllipsoidContourPoints(settings, cx, cy, r, r, 0);
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
