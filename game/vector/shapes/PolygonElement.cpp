// Point lists, shared with polylines.
#include "game/vector/shapes/PolygonElement.h"

#include "game/vector/attributes/SvgNumbers.h"

namespace PinseloPro::Vectrine {

std::string PolygonElement::ParsePoints(std::string_view value, std::vector<engine::Vector2>& out) {
    SvgNumberScanner scanner(value);
    while (true) {
        auto x = scanner.Number();
        if (!x)
            break;
        // For "1,2 3" the pair (1, 2) is already in out when 3 finds no partner, so the fault
        // costs only the lone value.
        auto y = scanner.Number();
        if (!y)
            return "points list: an odd number of values; the last one is left out";
        out.push_back({*x, *y});
    }
    // The loop ends both at the end of the list and at text the scanner cannot read. For "1,2 abc"
    // the point (1, 2) stays and the unread rest goes into the message.
    if (!scanner.AtEnd())
        return "points list: \"" + std::string(scanner.rest()) + "\" is not a number; drawn up to there";
    return {};
}

bool PolygonElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name != "points")
        return false;
    const std::string fault = ParsePoints(value, points);
    parsedWithoutErrors = fault.empty();
    if (!fault.empty())
        warnings.push_back(fault);
    return true;
}

std::vector<GraphicalElement::ContourPath> PolygonElement::BuildShape(const ImportSettings&) {
    ContourPath contour;
    contour.closed = true;
    contour.path = points;
    // Assigned, not appended, so a second build replaces the contour of the first.
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
