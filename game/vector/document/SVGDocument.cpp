// Id index, the walk's entry point and its guard.
#include "game/vector/document/SVGDocument.h"

#include <algorithm>

#include "game/vector/attributes/CascadeContext.h"
#include "game/vector/document/GroupElement.h"
#include "game/vector/import/ImportCancelled.h"
#include "game/vector/import/ImportError.h"

namespace PinseloPro::Vectrine {
namespace {

std::string Describe(const SVGElement& element) {
    return element.id ? "'" + *element.id + "'" : "without an id";
}

}  // namespace

// AddChild hands its own ownerDocument on to each child, so the root must have it first; with null
// here, every "id" in the tree would be refused.
SVGDocument::SVGDocument() : rootElement(std::make_unique<GroupElement>()) {
    rootElement->ownerDocument = this;
}

// Defined here because deleting the root through its unique_ptr needs the complete GroupElement,
// which the header only declares.
SVGDocument::~SVGDocument() = default;

bool SVGDocument::AddElementToIdIndex(SVGElement& element) {
    if (!element.id || element.id->empty() || element.ownerDocument != this)
        return false;
    // The map holds plain pointers into the tree, which owns the elements. emplace leaves an
    // existing entry alone and reports false.
    return elementsById.emplace(*element.id, &element).second;
}

SVGElement* SVGDocument::GetElementById(std::string_view id) const {
    const auto found = elementsById.find(std::string(id));
    return found == elementsById.end() ? nullptr : found->second;
}

bool SVGDocument::Triangulate(const ImportSettings& settings, std::vector<engine::Vector3>& vertices,
                              std::vector<int>& triangles, std::vector<engine::Color>& colours) {
    // The guard's state belongs to one drawing. Without the reset, a drawing of 40000 outline
    // points followed by one of 30000 would pass the bound of 65534, though neither does alone.
    // The mesh lists are not cleared, only appended to.
    importSettings = settings;
    walk_.clear();
    visits_ = 0;
    outlinePoints_ = 0;
    shapeTriangleEnds.clear();
    const CascadeContext context;
    return rootElement->Triangulate(context, settings, vertices, triangles, colours);
}

std::optional<std::string> SVGDocument::GetRootID() const {
    if (rootElement->children.empty())
        return rootElement->id;
    return rootElement->children.front()->id;
}

bool SVGDocument::IsBeingWalked(const SVGElement& element) const {
    return std::find(walk_.begin(), walk_.end(), &element) != walk_.end();
}

void SVGDocument::CountOutlinePoints(const SVGElement& element, size_t points) {
    // Exactly 4096 points still pass. Fifteen such shapes make 61440 points together; a sixteenth
    // makes 65536 and raises the picture's error below.
    if (points > maxPathPoints) {
        throw ImportError("The shape " + Describe(element) + " has " + std::to_string(points) +
                          " outline points, more than " + std::to_string(maxPathPoints));
    }
    outlinePoints_ += points;
    if (outlinePoints_ > maxPicturePoints) {
        throw ImportError("The picture's shapes have more than " + std::to_string(maxPicturePoints) +
                          " outline points together");
    }
}

SVGDocument::WalkScope::WalkScope(const SVGElement& element) : document_(element.ownerDocument) {
    // An element outside a document has no walk to join, so none of the checks apply and the
    // destructor has nothing to undo.
    if (!document_)
        return;
    if (document_->stopToken.stop_requested())
        throw ImportCancelled();
    if (document_->IsBeingWalked(element)) {
        throw ImportError("The element " + Describe(element) +
                          " refers back to itself through use or clip-path references");
    }
    // Every check comes before the push: when a constructor throws, its destructor does not run,
    // so an element pushed earlier would stay in walk_.
    if (document_->walk_.size() >= maxWalkDepth) {
        throw ImportError("Groups and use references nest deeper than " + std::to_string(maxWalkDepth));
    }
    // Entries are counted, not distinct elements: a group drawn through three uses counts three
    // times, and so does everything entered inside it.
    if (++document_->visits_ > maxElementVisits) {
        throw ImportError("The picture draws more than " + std::to_string(maxElementVisits) +
                          " elements through its use references");
    }
    document_->walk_.push_back(&element);
}

// Popping the last entry is right only while scopes end in the reverse order of their making, as
// local variables do.
SVGDocument::WalkScope::~WalkScope() {
    if (document_)
        document_->walk_.pop_back();
}

}  // namespace PinseloPro::Vectrine
