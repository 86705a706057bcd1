// Base of every element of a picture's tree: its id, its place in the tree and the depth-first walk that draws it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/vector/document/Triangulatable.h"

namespace PinseloPro::Vectrine {

class SVGDocument;

class SVGElement : public Triangulatable {
  public:
    std::optional<std::string> id;
    SVGDocument* ownerDocument = nullptr;               // the document whose tree holds this element (not owned)
    SVGElement* parent = nullptr;                       // not owned
    std::vector<std::unique_ptr<SVGElement>> children;  // in document order
    bool parsedWithoutError = true;
    // Faults an attribute reader met and worked round (drawn up to the fault); the document reader reports them.
    std::vector<std::string> warnings;

    SVGElement() = default;
    ~SVGElement() override = default;
    SVGElement(const SVGElement&) = delete;
    SVGElement& operator=(const SVGElement&) = delete;

    // Combines `cascade` with this element and walks the children in order with the result; their results are
    // ignored. Stops (false) once the mesh lists hold more than SVGDocument::maxVertexCount vertices.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;

    // Takes "id" (exact name) and indexes the element by it. False for every other name.
    // Raises ImportError "Failed to parse Core attribute id with value <value>" when the index refuses it.
    virtual bool AddAttribute(std::string_view name, std::string_view value);

    // Appends `child`, which joins this element's document. Returns the child.
    SVGElement& AddChild(std::unique_ptr<SVGElement> child);

    // True when `other` is this element or lies inside it.
    bool Contains(const SVGElement& other) const;

  protected:
    // Cuts the clip area in force down to `viewport` (in the coordinates of `combined`'s transform).
    static void ClipToViewport(CascadeContext& combined, const engine::Rect& viewport);
    // The children's part of Triangulate, with this element's combined context.
    bool TriangulateChildren(const CascadeContext& combined, const ImportSettings& settings,
                             std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                             std::vector<engine::Color>& colours);
};

}  // namespace PinseloPro::Vectrine
