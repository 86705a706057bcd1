// "circle": the ellipse outline with both radii r.
#pragma once

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class CircleElement : public GraphicalElement {
  public:
    float cx = 0, cy = 0, r = 0;
    bool parsedWithoutErrors = true;

    // "cx", "cy", "r". Raises ImportError "Failed to parse Circle attribute <name> with value <value>".
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One closed contour (EllipseElement::MakeEllipsoidContourPoints with rx = ry = r).
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;
};

}  // namespace PinseloPro::Vectrine
