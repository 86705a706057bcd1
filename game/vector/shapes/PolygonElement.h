// "polygon": a closed outline through a list of points.
#pragma once

#include <string_view>
#include <vector>

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class PolygonElement : public GraphicalElement {
  public:
    std::vector<engine::Vector2> points;
    bool parsedWithoutErrors = true;

    // "points" (always reported as taken once read); see ParsePoints.
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One closed contour: a copy of points.
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;

    // Appends the (x, y) pairs of a points list: "-" becomes ",-", the text is split at white space and ",".
    // Exponents are not repaired ("1e-5" falls apart into "1e" and "-5"). Raises ImportError on an odd number of
    // values or a value that is not a number; `out` is then left unchanged.
    static void ParsePoints(std::string_view value, std::vector<engine::Vector2>& out);
};

}  // namespace PinseloPro::Vectrine
