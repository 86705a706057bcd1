// Shape attributes come before presentation and transforms, so a rect's x and y are its corner. Drawing: the
// outlines are widened in the shape's own coordinates and then transformed with it.
#include "game/vector/document/GraphicalElement.h"

#include <cmath>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/polygons/TriangulationUtility.h"

namespace PinseloPro::Vectrine {
namespace {

// Turns a shape's outline into coloured triangles, or into a stencil when it serves as a clip
// shape. Drawing goes in three steps: PrepareDrawing combines the context and builds the contours,
// DrawPrepared turns them into fill and stroke trees, clips and triangulates them into a
// ShapeMesh, and AppendDrawing copies that mesh into the shared lists. The steps hand over their
// data through members such as cascadeContext, contourPaths and the trees, so they must run in
// this order on the same shape. BuildStencil takes a shorter way, with the clip rule and without
// strokes.
std::unique_ptr<ClipperLib::PolyTree> NewTree() {
    return std::make_unique<ClipperLib::PolyTree>();
}

// Covers a tree that was not built as well as one that came out empty, so callers need no null
// check of their own.
bool HasNodes(const std::unique_ptr<ClipperLib::PolyTree>& tree) {
    return tree && TriangulationUtility::HasNodes(*tree);
}

}  // namespace

GraphicalElement::GraphicalElement() = default;
GraphicalElement::~GraphicalElement() = default;

bool GraphicalElement::AddAttribute(std::string_view name, std::string_view value) {
    // The first taker ends the chain, so a name claimed by the shape itself does not reach the
    // style or transform attributes.
    return SVGElement::AddAttribute(name, value) || AddShapeAttribute(name, value) || AddStyleAttribute(name, value) ||
           AddTransformAttribute(name, value);
}

void GraphicalElement::ReadLength(std::string_view message, std::string_view name, std::string_view value,
                                  LengthAxis axis, float& field, bool nonNegative) const {
    const auto length = SvgNumbers::ParseLength(value, axis, ownerDocument);
    // The field is written after this check, so it keeps its old value when the length is refused.
    // Message and name are joined as they are, so message has to bring its own trailing space.
    if (!length || (nonNegative && *length < 0))
        throw ImportError(std::string(message) + std::string(name) + " with value " + std::string(value));
    field = *length;
}

bool GraphicalElement::AddStyleAttribute(std::string_view name, std::string_view value) {
    return localGraphicalAttributes.AddAttribute(name, value);
}

bool GraphicalElement::AddTransformAttribute(std::string_view name, std::string_view value) {
    return localTransformAttributes.AddAttribute(name, value);
}

namespace {

// Curves are flattened to the flatness limit as drawn, not in the shape's own units: a shape scaled up by its
// transform (or by the picture's viewBox) gets proportionally finer facets.
ImportSettings FlatnessAsDrawn(const ImportSettings& settings, const Matrix& transform) {
    // The determinant is the factor by which areas grow, and its root the mean factor for lengths:
    // scale(4) has determinant 16 and scale 4, so a limit of 1 becomes 0.25. The absolute value
    // covers mirrored shapes, whose determinant is negative.
    const double determinant = transform(0, 0) * transform(1, 1) - transform(0, 1) * transform(1, 0);
    const double scale = std::sqrt(std::abs(determinant));
    ImportSettings adjusted = settings;
    // A transform that flattens the shape to almost nothing, or is not finite, would give a
    // useless limit; the settings then stay as they are.
    if (scale > 1e-6 && std::isfinite(scale))
        adjusted.minSubdivisionDistanceDelta = static_cast<float>(settings.minSubdivisionDistanceDelta / scale);
    return adjusted;
}

}  // namespace

bool GraphicalElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                                   std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                   std::vector<engine::Color>& colours) {
    ShapeMesh mesh;
    if (PrepareDrawing(cascade, settings, mesh))
        DrawPrepared(mesh);
    // Runs even if drawing was skipped or failed; parts triangulated before a failure are still
    // appended, but AppendDrawing records no shape end for them.
    AppendDrawing(mesh, vertices, triangles, colours);
    return mesh.drawn;
}

bool GraphicalElement::PrepareDrawing(const CascadeContext& cascade, const ImportSettings& settings, ShapeMesh& mesh) {
    // Guards against a shape that is reached again while it is being prepared, for example from
    // within its own clip path.
    SVGDocument::WalkScope scope(*this);
    // Kept as a member because DrawPrepared reads the styles, the transform and the clip stencil
    // from it later.
    cascadeContext = cascade.GatherElement(*this);
    const GraphicalAttributes& shown = cascadeContext.graphicalAttributes;
    if (!shown.visible.value_or(true) || !shown.displayed.value_or(true))
        return false;  // hidden: nothing drawn, and that is no failure
    cascadeContext.BuildClipStencil();
    // A shape drawn again through a use keeps nothing of its earlier drawing.
    fillTree.reset();
    openStrokeTree.reset();
    closedStrokeTree.reset();
    fillTriangulatedSuccess = closedStrokeTriangulatedSuccess = openStrokeTriangulatedSuccess = false;
    clipSuccess = BuildCountour(FlatnessAsDrawn(settings, cascadeContext.transformAttributes.combinedTransform()));
    mesh.drawn = clipSuccess;
    return clipSuccess;
}

void GraphicalElement::DrawPrepared(ShapeMesh& mesh) {
    // Stays false until the last line, so each early return below reports a failure.
    mesh.drawn = false;
    clipSuccess = ClipContours(cascadeContext);
    if (!clipSuccess)
        return;
    // Without a stencil nothing is cut, whereas an empty stencil cuts away everything. This comes
    // after ClipContours because the trees are transformed there, and the stencil's shapes were
    // transformed in the same way by BuildStencil.
    if (cascadeContext.clipStencil) {
        for (std::unique_ptr<ClipperLib::PolyTree>* tree : {&fillTree, &closedStrokeTree, &openStrokeTree}) {
            if (!*tree)
                continue;
            // The result goes into a fresh tree, as the old one is still being read during the
            // clipping.
            auto clipped = NewTree();
            if (!TriangulationUtility::ClipStencil(**tree, *cascadeContext.clipStencil, *clipped))
                return;
            *tree = std::move(clipped);
        }
    }

    // The alpha is the colour's own times the opacities; "currentColor" takes the color property.
    const GraphicalAttributes& a = cascadeContext.graphicalAttributes;
    const float opacity = a.opacity.value_or(1);
    const engine::Color current = a.color.value_or(engine::Color(0, 0, 0, 1));
    const engine::Color fill =
        a.fillCurrentColor.value_or(false) ? current : a.fillColor.value_or(engine::Color(0, 0, 0, 1));
    const engine::Color stroke =
        a.strokeCurrentColor.value_or(false) ? current : a.strokeColor.value_or(engine::Color(0, 0, 0, 1));
    // The three factors multiply: a colour alpha of 0.5 with fill opacity 0.5 and opacity 0.5
    // gives 0.125.
    fillColor = engine::Color(fill.r, fill.g, fill.b, fill.a * a.fillOpacity.value_or(1) * opacity);
    strokeColor = engine::Color(stroke.r, stroke.g, stroke.b, stroke.a * a.strokeOpacity.value_or(1) * opacity);
    // Fully transparent parts add no triangles (and so do not widen the drawing's bounds).
    if (fillColor.a <= 0)
        fillTree.reset();
    if (strokeColor.a <= 0) {
        closedStrokeTree.reset();
        openStrokeTree.reset();
    }

    // The fill goes into the mesh before the strokes, which is SVG's painting order. All parts
    // share the mesh's lists.
    if (HasNodes(fillTree)) {
        fillTriangulatedSuccess = TriangulationUtility::TriangulatePolyTree(*fillTree, fillColor, mesh.vertices,
                                                                            mesh.triangles, mesh.colours);
        if (!fillTriangulatedSuccess)
            return;
    }
    if (HasNodes(closedStrokeTree)) {
        closedStrokeTriangulatedSuccess = TriangulationUtility::TriangulatePolyTree(
            *closedStrokeTree, strokeColor, mesh.vertices, mesh.triangles, mesh.colours);
        if (!closedStrokeTriangulatedSuccess)
            return;
    }
    if (HasNodes(openStrokeTree)) {
        openStrokeTriangulatedSuccess = TriangulationUtility::TriangulatePolyTree(
            *openStrokeTree, strokeColor, mesh.vertices, mesh.triangles, mesh.colours);
        if (!openStrokeTriangulatedSuccess)
            return;
    }
    // Reached also when no tree has nodes: a shape with nothing to show is a success with an empty
    // mesh.
    mesh.drawn = mesh.complete = true;
}

void GraphicalElement::AppendDrawing(const ShapeMesh& mesh, std::vector<engine::Vector3>& vertices,
                                     std::vector<int>& triangles, std::vector<engine::Color>& colours) const {
    // Taken before the insertion, because the mesh counts its vertices from 0: with 10 vertices
    // already in the list, its triangle 0, 1, 2 becomes 10, 11, 12.
    const int offset = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    colours.insert(colours.end(), mesh.colours.begin(), mesh.colours.end());
    for (const int index : mesh.triangles)
        triangles.push_back(offset + index);
    // The end is a position in the index list, three per triangle: a first shape of two triangles
    // ends at 6. Shapes without triangles get no entry.
    if (mesh.complete && ownerDocument && !mesh.triangles.empty())
        ownerDocument->shapeTriangleEnds.push_back(triangles.size());
}

bool GraphicalElement::ClipShape(const CascadeContext& context, const ImportSettings& settings) {
    // Contours come first, since ClipContours works on the contourPaths they leave; a failure
    // there skips the clipping.
    return BuildCountour(FlatnessAsDrawn(settings, context.transformAttributes.combinedTransform())) &&
           ClipContours(context);
}

bool GraphicalElement::ClipContours(const CascadeContext& context) {
    const GraphicalAttributes& a = context.graphicalAttributes;
    const ClipperLib::PolyFillType fillRule = a.fillRule.value_or(ClipperLib::pftNonZero);
    fillClipSuccess = strokeClipSuccess = true;
    // With the fill switched off, fillTree is left as it was, and likewise the stroke trees below;
    // PrepareDrawing therefore resets them beforehand.
    if (a.useFill.value_or(true)) {
        fillTree = NewTree();
        fillClipSuccess = TriangulationUtility::ClipFill(contourPaths, fillRule, *fillTree);
        if (!fillClipSuccess)
            return false;
    }
    // Unset values follow SVG's defaults: a fill but no stroke, and for strokes width 1, miter
    // limit 4, mitred joins and butt ends.
    if (a.useStroke.value_or(false) && a.strokeWidth.value_or(1) > 0) {
        openStrokeTree = NewTree();
        closedStrokeTree = NewTree();
        strokeClipSuccess = TriangulationUtility::ClipStroke(
            contourPaths, fillRule, a.strokeWidth.value_or(1), a.strokeMiterLimit.value_or(4), *openStrokeTree,
            *closedStrokeTree, a.strokeLineJoin.value_or(ClipperLib::jtMiter),
            a.strokeLineCap.value_or(ClipperLib::etOpenButt));
        if (!strokeClipSuccess)
            return false;
    }
    // Transforming after the widening scales the stroke too: width 1 under scale(3) is drawn 3
    // wide, and an uneven scale makes it uneven.
    const Matrix& transform = context.transformAttributes.combinedTransform();
    for (std::unique_ptr<ClipperLib::PolyTree>* tree : {&fillTree, &closedStrokeTree, &openStrokeTree}) {
        if (HasNodes(*tree))
            ApplyTransformation(**tree, transform);
    }
    return true;
}

bool GraphicalElement::BuildStencil(const CascadeContext& context, const ImportSettings& settings) {
    if (!BuildCountour(FlatnessAsDrawn(settings, context.transformAttributes.combinedTransform())))
        return false;
    // Kept apart from fillTree, so a stencil does not replace the shape's drawn area.
    stencilTree = NewTree();
    const ClipperLib::PolyFillType clipRule = context.graphicalAttributes.clipRule.value_or(ClipperLib::pftNonZero);
    if (!TriangulationUtility::ClipFill(contourPaths, clipRule, *stencilTree))
        return false;
    ApplyTransformation(*stencilTree, context.transformAttributes.combinedTransform());
    return true;
}

bool GraphicalElement::BuildCountour(const ImportSettings& settings) {
    // Replaces the earlier contours as a whole, so a shape built again with another flatness keeps
    // no old points.
    contourPaths = BuildShape(settings);
    if (ownerDocument) {
        size_t points = 0;
        for (const ContourPath& contour : contourPaths)
            points += contour.path.size();
        ownerDocument->CountOutlinePoints(*this, points);
    }
    for (ContourPath& contour : contourPaths)
        PopulateClipperPath(contour);
    return true;
}

void GraphicalElement::ApplyTransformation(ClipperLib::PolyTree& tree, const Matrix& matrix) {
    // GetFirst and GetNext pass through outer contours and holes alike. Points are changed in
    // place and the nesting is kept, and they are already scaled integers, hence the
    // multiplication made for scaled points.
    for (ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        for (ClipperLib::IntPoint& point : node->Contour)
            point = MatrixUtils::MultiplyScaledClipperPoint(matrix, point.X, point.Y);
    }
}

void GraphicalElement::PopulateClipperPath(ContourPath& contour) {
    // Emptied first so that filling it again does not double the points; the result has one
    // clipper point per path point, in the same order.
    contour.clipperPath.clear();
    contour.clipperPath.reserve(contour.path.size());
    for (const engine::Vector2& point : contour.path)
        contour.clipperPath.push_back(ImportUtilities::ConvertToScaledClipperPoint(point));
}

}  // namespace PinseloPro::Vectrine
