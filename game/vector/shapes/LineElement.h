// "line": one open segment; it has no fill and is drawn only by its stroke.
#pragma once

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class LineElement : public GraphicalElement {
  public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // "x1", "y1", "x2", "y2". Raises ImportError "Failed to parse Line attribute <name> with value <value>".
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One open contour (x1, y1), (x2, y2).
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;
};

}  // namespace PinseloPro::Vectrine
