// Tag table and the build stack.
#include "game/vector/document/DocumentParser.h"

#include "game/vector/document/ClipPathElement.h"
#include "game/vector/document/DefsElement.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/document/SymbolElement.h"
#include "game/vector/document/UseElement.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/shapes/CircleElement.h"
#include "game/vector/shapes/EllipseElement.h"
#include "game/vector/shapes/LineElement.h"
#include "game/vector/shapes/PathElement.h"
#include "game/vector/shapes/PolygonElement.h"
#include "game/vector/shapes/PolylineElement.h"
#include "game/vector/shapes/RectElement.h"

namespace PinseloPro::Vectrine {

// Builds an element tree from a stream of starts, attributes and ends, using a stack of open
// elements. BeginDocument must come first and puts the root on the stack; BeginElement attaches a
// new element to the top entry and pushes it, AddAttribute addresses the top entry, and EndElement
// pops it. The stack and the current document are plain pointers into the document handed to the
// caller, so it has to stay alive while elements are being added.
std::unique_ptr<SVGDocument> DocumentParser::BeginDocument() {
    auto document = std::make_unique<SVGDocument>();
    currentDocument = document.get();
    buildStack = std::vector<SVGElement*>{document->rootElement.get()};
    element = nullptr;
    target = nullptr;
    return document;
}

std::unique_ptr<SVGElement> DocumentParser::CreateElement(std::string_view tag) {
    // Tags are compared with their case, so "clipPath" is known and "clippath" is not.
    if (tag == "g" || tag == "a" || tag == "switch")
        return std::make_unique<GroupElement>();
    if (tag == "symbol")
        return std::make_unique<SymbolElement>();
    if (tag == "path")
        return std::make_unique<PathElement>();
    if (tag == "polygon")
        return std::make_unique<PolygonElement>();
    if (tag == "polyline")
        return std::make_unique<PolylineElement>();
    if (tag == "line")
        return std::make_unique<LineElement>();
    if (tag == "ellipse")
        return std::make_unique<EllipseElement>();
    if (tag == "circle")
        return std::make_unique<CircleElement>();
    if (tag == "rect")
        return std::make_unique<RectElement>();
    if (tag == "defs")
        return std::make_unique<DefsElement>();
    if (tag == "use")
        return std::make_unique<UseElement>();
    if (tag == "clipPath")
        return std::make_unique<ClipPathElement>();
    return nullptr;
}

void DocumentParser::CheckStack() const {
    if (!buildStack)
        throw ImportError("Build stack is not initalized. Document may be malformed.");
    if (buildStack->empty())
        throw ImportError("Build stack is empty. Document may be malformed.");
}

bool DocumentParser::BeginElement(std::string_view tag) {
    CheckStack();
    std::unique_ptr<SVGElement> created = CreateElement(tag);
    if (!created) {
        // The empty entry keeps starts and ends in balance: the matching EndElement pops it and
        // the parent is on top again.
        buildStack->push_back(nullptr);
        return false;
    }
    SVGElement* top = buildStack->back();
    if (!top) {
        buildStack->push_back(nullptr);  // inside a left-out element: made, not kept
        return true;
    }
    // Elements of the tree are a prefix of the stack, so its size is their depth here.
    if (buildStack->size() > maxNestingDepth) {
        // With just the root open the size is 1, so 256 levels fit below the root and the 257th
        // raises.
        throw ImportError("Elements are nested deeper than " + std::to_string(maxNestingDepth));
    }
    // The tree takes ownership and the stack keeps a plain pointer to the same element.
    element = &top->AddChild(std::move(created));
    buildStack->push_back(element);
    return true;
}

bool DocumentParser::AddAttribute(std::string_view name, std::string_view value) {
    CheckStack();
    SVGElement* top = buildStack->back();
    // Reports the attribute as taken, so the caller does not count attributes of left-out elements
    // as unknown.
    if (!top)
        return true;
    // Set before the call, so target already names the element if reading the attribute raises.
    target = top;
    return top->AddAttribute(name, value);
}

void DocumentParser::EndElement() {
    CheckStack();
    buildStack->pop_back();
}

}  // namespace PinseloPro::Vectrine
