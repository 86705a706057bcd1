// Base of the seven drawable shapes: reads shape, presentation and transform attributes and turns its geometry
// into contour paths in user units, which the fill and stroke step widens, clips and triangulates.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/vector/attributes/GraphicalAttributes.h"
#include "game/vector/attributes/TransformAttributes.h"
#include "game/vector/document/SVGElement.h"
#include "game/vector/document/SVGStylable.h"
#include "game/vector/document/SVGTransformable.h"
#include "game/vector/matrix/MatrixUtils.h"

namespace PinseloPro::Vectrine {

class GraphicalElement : public SVGElement, public SVGStylable, public SVGTransformable {
  public:
    // One outline of a shape: a polyline in the shape's own user units, closed or open.
    struct ContourPath {
        bool closed = false;
        std::vector<engine::Vector2> path;
    };

    // Polygon units per user unit of the fill, stroke and clip steps.
    static constexpr double clipperCoordinateScale = MatrixUtils::clipperCoordinateScale;

    GraphicalAttributes localGraphicalAttributes;
    TransformAttributes localTransformAttributes;
    std::vector<ContourPath> contourPaths;  // made by BuildShape

    // "id", then the shape's own attributes, then presentation attributes, then transforms.
    bool AddAttribute(std::string_view name, std::string_view value) override;
    const GraphicalAttributes& GetLocalAttributes() const override { return localGraphicalAttributes; }
    bool AddStyleAttribute(std::string_view name, std::string_view value) override;
    const TransformAttributes& GetLocalTransformation() const override { return localTransformAttributes; }
    bool AddTransformAttribute(std::string_view name, std::string_view value) override;

    // The shape's geometry attributes; false for names that are not the shape's.
    // Raises ImportError on a value that cannot be read.
    virtual bool AddShapeAttribute(std::string_view name, std::string_view value) = 0;
    // The shape's outlines, curves flattened with the settings' depth and flatness limits.
    virtual std::vector<ContourPath> BuildShape(const ImportSettings& settings) = 0;
};

}  // namespace PinseloPro::Vectrine
