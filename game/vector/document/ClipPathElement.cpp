// The clip area's walk, guarded like the drawing walk.
#include "game/vector/document/ClipPathElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/document/UseElement.h"

namespace PinseloPro::Vectrine {

bool ClipPathElement::Triangulate(const CascadeContext&, const ImportSettings&, std::vector<engine::Vector3>&,
                                  std::vector<int>&, std::vector<engine::Color>&) {
    return true;
}

void ClipPathElement::VisitContent(const CascadeContext& context, const ShapeVisitor& visitor) {
    Visit(*this, context, visitor);
}

void ClipPathElement::Visit(SVGElement& element, const CascadeContext& context, const ShapeVisitor& visitor) {
    SVGDocument::WalkScope scope(element);
    const CascadeContext combined = context.GatherElement(element);
    if (auto* shape = dynamic_cast<GraphicalElement*>(&element))
        visitor(*shape, combined);
    if (auto* use = dynamic_cast<UseElement*>(&element)) {
        if (use->surrogateForElement)
            Visit(*use->surrogateForElement, combined, visitor);
        return;
    }
    for (const auto& child : element.children)
        Visit(*child, combined, visitor);
}

bool ClipPathElement::AddAttribute(std::string_view name, std::string_view value) {
    return SVGElement::AddAttribute(name, value) || AddStyleAttribute(name, value) ||
           AddTransformAttribute(name, value);
}

bool ClipPathElement::AddStyleAttribute(std::string_view name, std::string_view value) {
    return localGraphicalAttributes.AddAttribute(name, value);
}

bool ClipPathElement::AddTransformAttribute(std::string_view name, std::string_view value) {
    return localTransformAttributes.AddAttribute(name, value);
}

}  // namespace PinseloPro::Vectrine
