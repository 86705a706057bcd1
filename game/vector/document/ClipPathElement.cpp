// The clip area's walk, guarded like the drawing walk.
#include "game/vector/document/ClipPathElement.h"

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/GraphicalElement.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/document/UseElement.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {

// Collects the shapes below a clip path and merges their areas into one stencil, while drawing
// nothing itself. GetStencil passes a visitor to VisitContent; Visit recurses through the children
// and use references, combining the context on the way, and hands over each shape, whose
// BuildStencil result then goes into a single clipper. Attributes are stored locally and enter the
// context when the element is visited.
bool ClipPathElement::Triangulate(const CascadeContext&, const ImportSettings&, std::vector<engine::Vector3>&,
                                  std::vector<int>&, std::vector<engine::Color>&) {
    return true;
}

void ClipPathElement::VisitContent(const CascadeContext& context, const ShapeVisitor& visitor) {
    Visit(*this, context, visitor);
}

std::shared_ptr<ClipperLib::PolyTree> ClipPathElement::GetStencil(const CascadeContext& context) {
    const ImportSettings settings =
        ownerDocument && ownerDocument->importSettings ? *ownerDocument->importSettings : ImportSettings{};
    ClipperLib::Clipper clipper(ClipperLib::ioStrictlySimple);
    bool clipperFailed = false;
    bool added = false;
    VisitContent(context, [&](GraphicalElement& shape, const CascadeContext& combined) {
        if (!shape.BuildStencil(combined, settings))
            throw ImportError("Building shape stencil failed");
        try {
            // Walks all contours of the shape's tree, holes included. AddPath stands before the ||
            // so that it runs even once added is true; it returns false for a degenerate contour.
            for (const ClipperLib::PolyNode* node = shape.stencilTree->GetFirst(); node; node = node->GetNext())
                added = clipper.AddPath(node->Contour, ClipperLib::ptSubject, true) || added;
        } catch (const ClipperLib::clipperException&) {
            clipperFailed = true;  // a point beyond the clipper's range
        }
    });
    auto stencil = std::make_shared<ClipperLib::PolyTree>();
    // Null means failure and an empty tree means a clip area without any surface; callers must
    // keep the two apart.
    if (clipperFailed)
        return nullptr;
    if (!added)
        return stencil;  // an empty clip area hides what it clips
    if (!clipper.Execute(ClipperLib::ctUnion, *stencil, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
        return nullptr;
    return stencil;
}

void ClipPathElement::Visit(SVGElement& element, const CascadeContext& context, const ShapeVisitor& visitor) {
    // Held until the recursion below returns, so the element counts as being visited for as long
    // as its content is walked.
    SVGDocument::WalkScope scope(element);
    const CascadeContext combined = context.GatherElement(element);
    if (auto* shape = dynamic_cast<GraphicalElement*>(&element))
        visitor(*shape, combined);
    if (auto* use = dynamic_cast<UseElement*>(&element)) {
        if (SVGElement* referenced = use->Referenced())
            Visit(*referenced, combined, visitor);
        // What a use shows is its referenced element, so its own children are not walked.
        return;
    }
    for (const auto& child : element.children)
        Visit(*child, combined, visitor);
}

bool ClipPathElement::AddAttribute(std::string_view name, std::string_view value) {
    // The first taker ends the chain, so the transform attributes see just what the other two
    // declined.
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
