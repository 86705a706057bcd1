// "rect": a rectangle from its corner (x, y) and its size; rounded corners (rx, ry) are not read.
#pragma once

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class RectElement : public GraphicalElement {
  public:
    float x = 0, y = 0, width = 0, height = 0;
    bool parsedWithoutErrors = true;

    // "x", "y", "width", "height": one number each, negative sizes included.
    // Raises ImportError "Failed to parse Rect attribute <name> with value <value>".
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One closed contour: (x, y), (x + width, y), (x + width, y + height), (x, y + height).
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;
};

}  // namespace PinseloPro::Vectrine
