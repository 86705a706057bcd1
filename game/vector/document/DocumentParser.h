// Builds one SVGDocument's element tree from a stream of element starts, attributes and element ends.
// Elements of unknown tags, and everything inside them, are left out of the tree.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/vector/document/SVGDocument.h"

namespace PinseloPro::Vectrine {

class SVGElement;

class DocumentParser {
  public:
    // Elements of the tree nested deeper than this end the import (the walk recurses through them).
    static constexpr size_t maxNestingDepth = 256;

    SVGDocument* currentDocument = nullptr;  // not owned: BeginDocument hands the document to the caller
    // Open elements; an empty entry (nullptr) stands for an element that is not in the tree. Absent until the
    // first document begins.
    std::optional<std::vector<SVGElement*>> buildStack;
    SVGElement* element = nullptr;  // the element last begun
    SVGElement* target = nullptr;   // the element that last received an attribute

    // A new document with a stack holding only its root; it becomes current. The caller owns it.
    std::unique_ptr<SVGDocument> BeginDocument();
    void EndDocument() {}

    // True for the known tags (the eleven drawing tags, and "a", "switch" and "symbol"). A known tag inside a left-out
    // element is made but not kept. Raises ImportError "Build stack is not initalized. Document may be malformed."
    // before any document, "Build stack is empty. Document may be malformed." when every element has ended.
    bool BeginElement(std::string_view tag);
    // Hands the attribute to the open element; true when taken, or when the open entry is left out.
    bool AddAttribute(std::string_view name, std::string_view value);
    // Ends the open element.
    void EndElement();

    // The element class of a tag, or none for an unknown tag.
    static std::unique_ptr<SVGElement> CreateElement(std::string_view tag);

  private:
    void CheckStack() const;
};

}  // namespace PinseloPro::Vectrine
