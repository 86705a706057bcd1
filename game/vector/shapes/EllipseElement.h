// "ellipse": an axis-aligned ellipse, flattened by the curve subdivision; circles use the same outline.
#pragma once

#include "game/vector/document/GraphicalElement.h"

namespace PinseloPro::Vectrine {

class EllipseElement : public GraphicalElement {
  public:
    float cx = 0, cy = 0, rx = 0, ry = 0;

    // "cx", "cy", "rx", "ry". Raises ImportError "Failed to parse Ellipse attribute <name> with value <value>".
    bool AddShapeAttribute(std::string_view name, std::string_view value) override;
    // One closed contour: the ellipse outline.
    std::vector<ContourPath> BuildShape(const ImportSettings& settings) override;

    // The outline of point(t) = (cx + rx sin(2 pi t + angle), cy + ry cos(2 pi t + angle)): the subdivided half
    // from t 0 to 0.5, point(0.5), the other half, and point(0) last. Built in a class-wide list (see
    // SharedStateLock); each call starts a new one.
    static std::vector<engine::Vector2> MakeEllipsoidContourPoints(const ImportSettings& settings, float cx, float cy,
                                                                   float rx, float ry, float angle);

  private:
    static std::vector<engine::Vector2> path;
};

}  // namespace PinseloPro::Vectrine
