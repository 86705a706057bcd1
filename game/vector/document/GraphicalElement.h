// Base of the seven drawable shapes: reads shape, presentation and transform attributes, turns its geometry
// into contour paths in user units, and draws them: fills and outlines as polygons, moved by the combined
// transform, cut by the clip area in force and triangulated into the mesh lists.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/core/Math.h"
#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/attributes/GraphicalAttributes.h"
#include "game/vector/attributes/SvgNumbers.h"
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
        ClipperLib::Path clipperPath;  // `path` in polygon units, made by PopulateClipperPath
    };

    // Polygon units per user unit of the fill, stroke and clip steps.
    static constexpr double clipperCoordinateScale = MatrixUtils::clipperCoordinateScale;

    GraphicalAttributes localGraphicalAttributes;
    TransformAttributes localTransformAttributes;
    std::vector<ContourPath> contourPaths;  // made by BuildShape

    // The trees of the current drawing, in polygon units after the combined transform; empty until drawn.
    std::unique_ptr<ClipperLib::PolyTree> stencilTree;  // the shape as a clip area (inside a clipPath)
    std::unique_ptr<ClipperLib::PolyTree> fillTree;
    std::unique_ptr<ClipperLib::PolyTree> openStrokeTree;
    std::unique_ptr<ClipperLib::PolyTree> closedStrokeTree;
    bool clipSuccess = false;
    bool fillClipSuccess = false;
    bool strokeClipSuccess = false;
    bool fillTriangulatedSuccess = false;
    bool closedStrokeTriangulatedSuccess = false;
    bool openStrokeTriangulatedSuccess = false;
    CascadeContext cascadeContext;  // the context of the current drawing
    engine::Color fillColor{1, 1, 1, 1};
    engine::Color strokeColor{1, 1, 1, 1};

    GraphicalElement();
    ~GraphicalElement() override;

    // Draws the shape: fill, then the closed outlines, then the open ones, each in its colour with the opacities
    // as alpha. False when a polygon step fails; the parent goes on with the next element.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;

    // One drawing of the shape apart from the picture's lists (indices from its own first vertex), so that the
    // shapes of a group can be drawn side by side and joined in picture order.
    struct ShapeMesh {
        std::vector<engine::Vector3> vertices;
        std::vector<int> triangles;
        std::vector<engine::Color> colours;
        bool drawn = true;      // what Triangulate answers
        bool complete = false;  // every step succeeded: the shape's end goes into the document's list
    };
    // Triangulate in three steps. The walk's step, in picture order: cascade, visibility, clip area, outlines;
    // false when nothing more is to be done (hidden, or the outlines failed: see `mesh.drawn`).
    bool PrepareDrawing(const CascadeContext& cascade, const ImportSettings& settings, ShapeMesh& mesh);
    // The polygon steps of a prepared shape; they touch only this shape and `mesh`.
    void DrawPrepared(ShapeMesh& mesh);
    // Adds the drawing to the picture's lists (what a failed step left too, as drawing in place would).
    void AppendDrawing(const ShapeMesh& mesh, std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                       std::vector<engine::Color>& colours) const;

    // The fill and outline trees of the shape in `context`, transformed by its combined transform.
    bool ClipShape(const CascadeContext& context, const ImportSettings& settings);
    // ClipShape after BuildCountour.
    bool ClipContours(const CascadeContext& context);
    // The shape as a clip area (filled with its clip rule) in `context`, into stencilTree.
    bool BuildStencil(const CascadeContext& context, const ImportSettings& settings);
    // contourPaths from BuildShape, with their polygon-unit paths.
    bool BuildCountour(const ImportSettings& settings);
    // Replaces every point of every contour of `tree` by its image under `matrix`.
    static void ApplyTransformation(ClipperLib::PolyTree& tree, const Matrix& matrix);
    static void PopulateClipperPath(ContourPath& contour);

    // "id", then the shape's own attributes, then presentation attributes, then transforms.
    bool AddAttribute(std::string_view name, std::string_view value) override;
    const GraphicalAttributes& GetLocalAttributes() const override { return localGraphicalAttributes; }
    bool AddStyleAttribute(std::string_view name, std::string_view value) override;
    const TransformAttributes& GetLocalTransformation() const override { return localTransformAttributes; }
    bool AddTransformAttribute(std::string_view name, std::string_view value) override;

    // A geometry length (number and optional unit, percentages of the viewport along `axis`) into `field`.
    // Raises ImportError "<message><name> with value <value>" when it is no length or, with `nonNegative`,
    // below zero.
    void ReadLength(std::string_view message, std::string_view name, std::string_view value, LengthAxis axis,
                    float& field, bool nonNegative = false) const;

    // The shape's geometry attributes; false for names that are not the shape's.
    // Raises ImportError on a value that cannot be read.
    virtual bool AddShapeAttribute(std::string_view name, std::string_view value) = 0;
    // The shape's outlines, curves flattened with the settings' depth and flatness limits.
    virtual std::vector<ContourPath> BuildShape(const ImportSettings& settings) = 0;
};

}  // namespace PinseloPro::Vectrine
