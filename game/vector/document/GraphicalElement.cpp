// Shape attributes come before presentation and transforms, so a rect's x and y are its corner. Drawing: the
// outlines are widened in the shape's own coordinates and then transformed with it.
#include "game/vector/document/GraphicalElement.h"

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/polygons/TriangulationUtility.h"

namespace PinseloPro::Vectrine {
namespace {

std::unique_ptr<ClipperLib::PolyTree> NewTree() {
    return std::make_unique<ClipperLib::PolyTree>();
}

bool HasNodes(const std::unique_ptr<ClipperLib::PolyTree>& tree) {
    return tree && TriangulationUtility::HasNodes(*tree);
}

}  // namespace

GraphicalElement::GraphicalElement() = default;
GraphicalElement::~GraphicalElement() = default;

bool GraphicalElement::AddAttribute(std::string_view name, std::string_view value) {
    return SVGElement::AddAttribute(name, value) || AddShapeAttribute(name, value) || AddStyleAttribute(name, value) ||
           AddTransformAttribute(name, value);
}

bool GraphicalElement::AddStyleAttribute(std::string_view name, std::string_view value) {
    return localGraphicalAttributes.AddAttribute(name, value);
}

bool GraphicalElement::AddTransformAttribute(std::string_view name, std::string_view value) {
    return localTransformAttributes.AddAttribute(name, value);
}

bool GraphicalElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                                   std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                   std::vector<engine::Color>& colours) {
    SVGDocument::WalkScope scope(*this);
    cascadeContext = cascade.GatherElement(*this);
    cascadeContext.BuildClipStencil();
    // A shape drawn again through a use keeps nothing of its earlier drawing.
    fillTree.reset();
    openStrokeTree.reset();
    closedStrokeTree.reset();
    fillTriangulatedSuccess = closedStrokeTriangulatedSuccess = openStrokeTriangulatedSuccess = false;

    clipSuccess = ClipShape(cascadeContext, settings);
    if (!clipSuccess)
        return false;
    if (cascadeContext.clipStencil) {
        for (std::unique_ptr<ClipperLib::PolyTree>* tree : {&fillTree, &closedStrokeTree, &openStrokeTree}) {
            if (!*tree)
                continue;
            auto clipped = NewTree();
            if (!TriangulationUtility::ClipStencil(**tree, *cascadeContext.clipStencil, *clipped))
                return false;
            *tree = std::move(clipped);
        }
    }

    // The colours' own alpha is not used: opacities alone make the alpha.
    const GraphicalAttributes& a = cascadeContext.graphicalAttributes;
    const float opacity = a.opacity.value_or(1);
    const engine::Color fill = a.fillColor.value_or(engine::Color(0, 0, 0, 1));
    const engine::Color stroke = a.strokeColor.value_or(engine::Color(0, 0, 0, 1));
    fillColor = engine::Color(fill.r, fill.g, fill.b, a.fillOpacity.value_or(1) * opacity);
    strokeColor = engine::Color(stroke.r, stroke.g, stroke.b, a.strokeOpacity.value_or(1) * opacity);

    if (HasNodes(fillTree)) {
        fillTriangulatedSuccess =
            TriangulationUtility::TriangulatePolyTree(*fillTree, fillColor, vertices, triangles, colours);
        if (!fillTriangulatedSuccess)
            return false;
    }
    if (HasNodes(closedStrokeTree)) {
        closedStrokeTriangulatedSuccess =
            TriangulationUtility::TriangulatePolyTree(*closedStrokeTree, strokeColor, vertices, triangles, colours);
        if (!closedStrokeTriangulatedSuccess)
            return false;
    }
    if (HasNodes(openStrokeTree)) {
        openStrokeTriangulatedSuccess =
            TriangulationUtility::TriangulatePolyTree(*openStrokeTree, strokeColor, vertices, triangles, colours);
        if (!openStrokeTriangulatedSuccess)
            return false;
    }
    return true;
}

bool GraphicalElement::ClipShape(const CascadeContext& context, const ImportSettings& settings) {
    if (!BuildCountour(settings))
        return false;
    const GraphicalAttributes& a = context.graphicalAttributes;
    const ClipperLib::PolyFillType fillRule = a.fillRule.value_or(ClipperLib::pftNonZero);
    fillClipSuccess = strokeClipSuccess = true;
    if (a.useFill.value_or(true)) {
        fillTree = NewTree();
        fillClipSuccess = TriangulationUtility::ClipFill(contourPaths, fillRule, *fillTree);
        if (!fillClipSuccess)
            return false;
    }
    if (a.useStroke.value_or(false)) {
        openStrokeTree = NewTree();
        closedStrokeTree = NewTree();
        strokeClipSuccess =
            TriangulationUtility::ClipStroke(contourPaths, fillRule, a.strokeWidth.value_or(1),
                                             a.strokeMiterLimit.value_or(4), *openStrokeTree, *closedStrokeTree);
        if (!strokeClipSuccess)
            return false;
    }
    const Matrix& transform = context.transformAttributes.combinedTransform();
    for (std::unique_ptr<ClipperLib::PolyTree>* tree : {&fillTree, &closedStrokeTree, &openStrokeTree}) {
        if (HasNodes(*tree))
            ApplyTransformation(**tree, transform);
    }
    return true;
}

bool GraphicalElement::BuildStencil(const CascadeContext& context, const ImportSettings& settings) {
    if (!BuildCountour(settings))
        return false;
    stencilTree = NewTree();
    const ClipperLib::PolyFillType clipRule = context.graphicalAttributes.clipRule.value_or(ClipperLib::pftNonZero);
    if (!TriangulationUtility::ClipFill(contourPaths, clipRule, *stencilTree))
        return false;
    ApplyTransformation(*stencilTree, context.transformAttributes.combinedTransform());
    return true;
}

bool GraphicalElement::BuildCountour(const ImportSettings& settings) {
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
    for (ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        for (ClipperLib::IntPoint& point : node->Contour)
            point = MatrixUtils::MultiplyScaledClipperPoint(matrix, point.X, point.Y);
    }
}

void GraphicalElement::PopulateClipperPath(ContourPath& contour) {
    contour.clipperPath.clear();
    contour.clipperPath.reserve(contour.path.size());
    for (const engine::Vector2& point : contour.path)
        contour.clipperPath.push_back(ImportUtilities::ConvertToScaledClipperPoint(point));
}

}  // namespace PinseloPro::Vectrine
