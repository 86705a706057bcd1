// "polygon": a closed outline through a list of points.
#pragma once

#include <string>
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

    // Appends the (x, y) pairs of a points list (SVG numbers separated by white space and commas). At a fault
    // (an odd number of values, a value that is no number) the pairs before it are kept and the fault is
    // returned; empty when the list was read whole.
    static std::string ParsePoints(std::string_view value, std::vector<engine::Vector2>& out);
};

}  // namespace PinseloPro::Vectrine
