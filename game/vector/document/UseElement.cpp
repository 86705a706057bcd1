// Use references are resolved when first drawn, after the whole document is read, so they may point forward.
#include "game/vector/document/UseElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/attributes/SvgNumbers.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/document/SymbolElement.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

// The result is kept once found; a miss leaves the pointer null, so the next call searches the
// document again.
SVGElement* UseElement::Referenced() {
    if (!surrogateForElement && reference && ownerDocument)
        surrogateForElement = ownerDocument->GetElementById(*reference);
    return surrogateForElement;
}

bool UseElement::Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours) {
    // Lives until the return, so it spans the drawing of the target and of any uses inside it;
    // that is how a reference leading back here is noticed.
    SVGDocument::WalkScope scope(*this);
    SVGElement* target = Referenced();
    if (!target)
        return true;
    // Checked before the target adds anything, because nested uses multiply the output: ten uses
    // of a group that holds ten uses draw the shared element a hundred times.
    if (SVGDocument::VertexCapPassed(vertices.size()))
        return false;
    CascadeContext combined = cascade.GatherElement(*this);
    // A hidden use counts as drawn, and returns before any clip stencil is built.
    if (!combined.graphicalAttributes.displayed.value_or(true))
        return true;
    combined.BuildClipStencil();
    // A symbol's own Triangulate draws nothing, so it has to be entered through
    // TriangulateThrough, which also takes the use's width and height.
    if (auto* symbol = dynamic_cast<SymbolElement*>(target))
        return symbol->TriangulateThrough(combined, width, height, settings, vertices, triangles, colours);
    return target->Triangulate(combined, settings, vertices, triangles, colours);
}

bool UseElement::AddAttribute(std::string_view name, std::string_view value) {
    if (SVGElement::AddAttribute(name, value))
        return true;
    if (name == "xlink:href" || name == "href") {
        // "#star" and "star" both give "star", while "#" alone gives an empty id and throws.
        const size_t hash = value.find('#');
        const std::string_view target = hash == std::string_view::npos ? value : value.substr(hash + 1);
        if (target.empty()) {
            parsedWithoutErrors = false;
            throw ImportError("Failed to process Use attribute " + std::string(name) + " with value " +
                              std::string(value));
        }
        reference = std::string(target);
        // Drops an element found for an earlier href, so that the id applied last is the one
        // drawn.
        surrogateForElement = nullptr;
        return true;
    }
    if (name == "width" || name == "height") {
        const auto length =
            SvgNumbers::ParseLength(value, name == "width" ? LengthAxis::X : LengthAxis::Y, ownerDocument);
        if (!length || *length < 0) {
            throw ImportError("Failed to process Use attribute " + std::string(name) + " with value " +
                              std::string(value));
        }
        (name == "width" ? width : height) = *length;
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
