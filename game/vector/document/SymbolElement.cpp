// Symbols are templates: only a use draws them.
#include "game/vector/document/SymbolElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

bool SymbolElement::Triangulate(const CascadeContext&, const ImportSettings&, std::vector<engine::Vector3>&,
                                std::vector<int>&, std::vector<engine::Color>&) {
    // No WalkScope is opened, so a symbol met in the tree costs no visit and its children are not
    // entered.
    return true;
}

bool SymbolElement::TriangulateThrough(const CascadeContext& cascade, float width, float height,
                                       const ImportSettings& settings, std::vector<engine::Vector3>& vertices,
                                       std::vector<int>& triangles, std::vector<engine::Color>& colours) {
    // Opened before anything is gathered, so a symbol whose content leads back to it raises
    // ImportError instead of recursing.
    SVGDocument::WalkScope scope(*this);
    CascadeContext combined = cascade.GatherElement(*this);
    if (!combined.graphicalAttributes.displayed.value_or(true))
        return true;
    if (viewBox) {
        TransformAttributes mapping;
        // A use without a size shows the symbol at the size of the whole viewport (100%).
        const engine::Vector2 viewport = ownerDocument ? ownerDocument->viewportSize : engine::Vector2{100, 100};
        // Each side falls back on its own: width 50 and height 0 in a viewport of 890 by 592 map
        // the viewBox into 50 by 592.
        mapping.transforms.push_back(
            viewBox->MapInto(width > 0 ? width : viewport.x, height > 0 ? height : viewport.y, preserveAspectRatio));
        combined.transformAttributes.Gather(mapping);
    }
    // Comes after the mapping is gathered, so that the clip area and the children work from the
    // same combined transform.
    combined.BuildClipStencil();
    return TriangulateChildren(combined, settings, vertices, triangles, colours);
}

bool SymbolElement::AddAttribute(std::string_view name, std::string_view value) {
    if (name == "viewBox") {
        // Assigned before the test, so a value that cannot be read also drops an earlier viewBox.
        viewBox = ViewBox::Parse(value);
        if (!viewBox)
            throw ImportError("Failed to parse Symbol attribute viewBox with value " + std::string(value));
        return true;
    }
    if (name == "preserveAspectRatio") {
        // Kept as text and handed to MapInto at drawing time, so no value is refused here.
        preserveAspectRatio = std::string(value);
        return true;
    }
    return GroupElement::AddAttribute(name, value);
}

}  // namespace PinseloPro::Vectrine
