// Polylines read their points like polygons and stay open.
#include "game/vector/shapes/PolylineElement.h"

#include "game/vector/shapes/PolygonElement.h"

namespace PinseloPro::Vectrine {

bool PolylineElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name != "points")
        return false;
    // The points before a fault stay in the list and true is still returned below, so a faulty
    // list costs a warning and the flag, not the whole outline.
    const std::string fault = PolygonElement::ParsePoints(value, points);
    parsedWithoutErrors = fault.empty();
    if (!fault.empty())
        warnings.push_back(fault);
    return true;
}

std::vector<GraphicalElement::ContourPath> PolylineElement::BuildShape(const ImportSettings&) {
    ContourPath contour;
    // The one difference from the contour a polygon builds.
    contour.closed = false;
    contour.path = points;
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
