// Lines as two points.
#include "game/vector/shapes/LineElement.h"

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

bool LineElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    float* field = name == "x1" ? &x1 : name == "y1" ? &y1 : name == "x2" ? &x2 : name == "y2" ? &y2 : nullptr;
    if (!field)
        return false;
    if (!ImportUtilities::ParseFloat(value, *field)) {
        throw ImportError("Failed to parse Line attribute " + std::string(name) + " with value " + std::string(value));
    }
    return true;
}

std::vector<GraphicalElement::ContourPath> LineElement::BuildShape(const ImportSettings&) {
    ContourPath contour;
    contour.closed = false;
    contour.path = {{x1, y1}, {x2, y2}};
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
