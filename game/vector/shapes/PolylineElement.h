// "polyline": an open outline through a list of points (filled as if closed).
#pragma once

#include <vector>

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class PolylineElement : public GraphicalElement {
  public:
    std::vector<engine::Vector2> points;
    bool parsedWithoutErrors = true;

    // "points", read as PolygonElement::ParsePoints does.
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One open contour: a copy of points.
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;
};

}  // namespace PinseloPro::Vectrine
