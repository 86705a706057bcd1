// The depth-first walk: later elements append later triangles and so cover earlier ones.
#include "game/vector/document/SVGElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/SVGDocument.h"

#include <utility>

#include "game/vector/attributes/ImportUtilities.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/matrix/MatrixUtils.h"
#include "game/vector/polygons/TriangulationUtility.h"

namespace PinseloPro::Vectrine {

bool SVGElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours) {
    SVGDocument::WalkScope scope(*this);
    CascadeContext combined = cascade.GatherElement(*this);
    if (!combined.graphicalAttributes.displayed.value_or(true))
        return true;  // display="none": nothing inside is drawn
    combined.BuildClipStencil();
    if (const auto* group = dynamic_cast<const GroupElement*>(this); group && group->viewportClip)
        ClipToViewport(combined, *group->viewportClip);
    return TriangulateChildren(combined, settings, vertices, triangles, colours);
}

void SVGElement::ClipToViewport(CascadeContext& combined, const engine::Rect& viewport) {
    GraphicalElement::ContourPath rectangle;
    rectangle.closed = true;
    const Matrix& transform = combined.transformAttributes.combinedTransform();
    for (const auto& [x, y] :
         {std::pair{viewport.xMin(), viewport.yMin()}, std::pair{viewport.xMax(), viewport.yMin()},
          std::pair{viewport.xMax(), viewport.yMax()}, std::pair{viewport.xMin(), viewport.yMax()}}) {
        double px = x, py = y;
        MatrixUtils::MultiplyPoint(transform, px, py);
        rectangle.clipperPath.push_back(
            ImportUtilities::ConvertToScaledClipperPoint({static_cast<float>(px), static_cast<float>(py)}));
    }
    auto area = std::make_shared<ClipperLib::PolyTree>();
    if (!TriangulationUtility::ClipFill({rectangle}, ClipperLib::pftNonZero, *area))
        return;  // a viewport the polygon steps cannot take: nothing is cut
    if (combined.clipStencil) {
        auto both = std::make_shared<ClipperLib::PolyTree>();
        if (!TriangulationUtility::ClipStencil(*area, *combined.clipStencil, *both))
            return;
        area = std::move(both);
    }
    combined.clipStencil = std::move(area);
}

bool SVGElement::TriangulateChildren(const CascadeContext& combined, const ImportSettings& settings,
                                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                                     std::vector<engine::Color>& colours) {
    for (const auto& child : children) {
        // Repeated use references multiply the work; nothing more is needed once the mesh is too big to keep.
        if (SVGDocument::VertexCapPassed(vertices.size()))
            return false;
        child->Triangulate(combined, settings, vertices, triangles, colours);
    }
    return !SVGDocument::VertexCapPassed(vertices.size());
}

bool SVGElement::AddAttribute(std::string_view name, std::string_view value) {
    if (name != "id")
        return false;
    id = std::string(value);
    if (!ownerDocument || !ownerDocument->AddElementToIdIndex(*this)) {
        throw ImportError("Failed to parse Core attribute " + std::string(name) + " with value " + std::string(value));
    }
    return true;
}

SVGElement& SVGElement::AddChild(std::unique_ptr<SVGElement> child) {
    child->ownerDocument = ownerDocument;
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

bool SVGElement::Contains(const SVGElement& other) const {
    for (const SVGElement* e = &other; e; e = e->parent) {
        if (e == this)
            return true;
    }
    return false;
}

}  // namespace PinseloPro::Vectrine
