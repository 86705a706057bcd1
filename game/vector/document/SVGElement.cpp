// The depth-first walk: later elements append later triangles and so cover earlier ones.
#include "game/vector/document/SVGElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

bool SVGElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours) {
    SVGDocument::WalkScope scope(*this);
    CascadeContext combined = cascade.GatherElement(*this);
    if (!combined.graphicalAttributes.displayed.value_or(true))
        return true;  // display="none": nothing inside is drawn
    combined.BuildClipStencil();
    return TriangulateChildren(combined, settings, vertices, triangles, colours);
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
