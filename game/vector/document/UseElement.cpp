// Use references are resolved while reading, so they can only point backwards in the text.
#include "game/vector/document/UseElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

bool UseElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours) {
    SVGDocument::WalkScope scope(*this);
    if (!surrogateForElement)
        return true;
    if (SVGDocument::VertexCapPassed(vertices.size()))
        return false;
    CascadeContext combined = cascade.GatherElement(*this);
    combined.BuildClipStencil();
    return surrogateForElement->Triangulate(combined, settings, vertices, triangles, colours);
}

bool UseElement::AddAttribute(std::string_view name, std::string_view value) {
    if (SVGElement::AddAttribute(name, value))
        return true;
    if (name == "xlink:href") {
        const size_t hash = value.find('#');
        const std::string_view reference = hash == std::string_view::npos ? value : value.substr(hash + 1);
        SVGElement* found = ownerDocument ? ownerDocument->GetElementById(reference) : nullptr;
        if (!found) {
            parsedWithoutErrors = false;
            throw ImportError("Failed to process Use attribute " + std::string(name) + " with value " +
                              std::string(value));
        }
        if (found->Contains(*this)) {
            parsedWithoutErrors = false;
            throw ImportError("Failed to process Use attribute " + std::string(name) + " with value " +
                              std::string(value) + ": it refers to itself or to a group that contains it");
        }
        surrogateForElement = found;
        return true;
    }
    return AddStyleAttribute(name, value) || AddTransformAttribute(name, value);
}

bool UseElement::AddStyleAttribute(std::string_view name, std::string_view value) {
    return localGraphicalAttributes.AddAttribute(name, value);
}

bool UseElement::AddTransformAttribute(std::string_view name, std::string_view value) {
    return localTransformAttributes.AddAttribute(name, value);
}

}  // namespace PinseloPro::Vectrine
