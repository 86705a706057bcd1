// Lines as two points.
#include "game/vector/shapes/LineElement.h"

namespace PinseloPro::Vectrine {

// Reads two end points and returns them as a single open contour; a straight segment needs no
// subdivision, so the import settings go unused.
bool LineElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name == "x1") {
        ReadLength("Failed to parse Line attribute ", name, value, LengthAxis::X, x1);
        return true;
    }
    if (name == "y1") {
        ReadLength("Failed to parse Line attribute ", name, value, LengthAxis::Y, y1);
        return true;
    }
    if (name == "x2") {
        ReadLength("Failed to parse Line attribute ", name, value, LengthAxis::X, x2);
        return true;
    }
    if (name == "y2") {
        ReadLength("Failed to parse Line attribute ", name, value, LengthAxis::Y, y2);
        return true;
    }
    return false;
}

std::vector<GraphicalElement::ContourPath> LineElement::BuildShape(const ImportSettings&) {
    ContourPath contour;
    contour.closed = false;
    contour.path = {{x1, y1}, {x2, y2}};
    // Replaces the stored list instead of adding to it, so building twice still leaves one
    // contour.
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
