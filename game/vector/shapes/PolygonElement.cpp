// Point lists, shared with polylines.
#include "game/vector/shapes/PolygonElement.h"

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

void PolygonElement::ParsePoints(std::string_view value, std::vector<engine::Vector2>& out) {
    const std::string spaced = ImportUtilities::ReplaceAll(value, "-", ",-");
    const std::vector<std::string_view> tokens = ImportUtilities::SplitList(spaced);
    if (tokens.size() % 2 != 0) {
        throw ImportError("Points list: an odd number of values in \"" + std::string(value) + "\"");
    }
    std::vector<engine::Vector2> read;
    read.reserve(tokens.size() / 2);
    for (size_t i = 0; i < tokens.size(); i += 2) {
        engine::Vector2 p;
        if (!ImportUtilities::ParseFloat(tokens[i], p.x) || !ImportUtilities::ParseFloat(tokens[i + 1], p.y)) {
            throw ImportError("Points list: \"" + std::string(value) + "\" holds a value that is not a number");
        }
        read.push_back(p);
    }
    out.insert(out.end(), read.begin(), read.end());
}

bool PolygonElement::AddShapeAttribute(std::string_view name, std::string_view value) {
    if (name != "points")
        return false;
    parsedWithoutErrors = false;
    ParsePoints(value, points);
    parsedWithoutErrors = true;
    return true;
}

std::vector<GraphicalElement::ContourPath> PolygonElement::BuildShape(const ImportSettings&) {
    ContourPath contour;
    contour.closed = true;
    contour.path = points;
    contourPaths = {contour};
    return contourPaths;
}

}  // namespace PinseloPro::Vectrine
