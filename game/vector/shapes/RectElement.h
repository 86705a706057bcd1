// "rect": a rectangle from its corner (x, y) and its size, with optional rounded corners (rx, ry).
#pragma once

#include <optional>

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class RectElement : public GraphicalElement {
  public:
    float x = 0, y = 0, width = 0, height = 0;
    std::optional<float> rx, ry;  // corner radii
    bool parsedWithoutErrors = true;

    // "x", "y", "width", "height", "rx", "ry": lengths; sizes and radii may not be negative.
    // Raises ImportError "Failed to parse Rect attribute <name> with value <value>".
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One closed contour: (x, y), (x + width, y), (x + width, y + height), (x, y + height), or with rounded
    // corners; none for an empty rectangle.
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;
};

}  // namespace PinseloPro::Vectrine
