// Circles share the ellipse outline.
#include "game/vector/shapes/CircleElement.h"

#include "game/vector/shapes/EllipseElement.h"

namespace PinseloPro::Vectrine {

// Reads the centre and radius from the attributes and turns them into one closed outline by
// passing the radius twice to the ellipse's point maker, so circles and ellipses are flattened
// alike.
bool CircleElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name == "cx") {
        ReadLength("Failed to parse Circle attribute ", name, value, LengthAxis::X, cx);
        return true;
    }
    if (name == "cy") {
        ReadLength("Failed to parse Circle attribute ", name, value, LengthAxis::Y, cy);
        return true;
    }
    if (name == "r") {
        ReadLength("Failed to parse Circle attribute ", name, value, LengthAxis::Other, r, true);
        return true;
    }
    return false;
}

std::vector<GraphicalElement::ContourPath> CircleElement::BuildShape(const ImportSettings& settings) {
    ContourPath contour;
    contour.closed = true;
    // cx 10, cy 10 and r 5 give a ring through (15, 10), (10, 5), (5, 10) and, last, (10, 15).
    contour.path = EllipseElement::MakeEllipsoidContourPoints(settings, cx, cy, r, r, 0);
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
