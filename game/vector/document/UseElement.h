// "use": draws an earlier element of the same document again, in the use's own context.
#pragma once

#include "game/vector/attributes/GraphicalAttributes.h"
#include "game/vector/attributes/TransformAttributes.h"
#include "game/vector/document/SVGElement.h"
#include "game/vector/document/SVGStylable.h"
#include "game/vector/document/SVGTransformable.h"

namespace PinseloPro::Vectrine {

class UseElement : public SVGElement, public SVGStylable, public SVGTransformable {
  public:
    GraphicalAttributes localGraphicalAttributes;
    TransformAttributes localTransformAttributes;
    SVGElement* surrogateForElement = nullptr;  // the referenced element (not owned)
    bool parsedWithoutErrors = true;

    // Combines `cascade` with the use (attributes, transforms, clip path) and draws the referenced element with
    // it; true when there is no reference. Raises ImportError when the reference leads back into the walk.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;

    // "id", "xlink:href", presentation attributes, transforms ("x" and "y" move the drawing).
    // "xlink:href" takes the text after the first "#" as an id of this document, looked up now: an element
    // that is not (yet) there raises "Failed to process Use attribute xlink:href with value <value>"; the use
    // itself or a group around it raises an ImportError too, since drawing it would never end.
    bool AddAttribute(std::string_view name, std::string_view value) override;
    const GraphicalAttributes& GetLocalAttributes() const override { return localGraphicalAttributes; }
    bool AddStyleAttribute(std::string_view name, std::string_view value) override;
    const TransformAttributes& GetLocalTransformation() const override { return localTransformAttributes; }
    bool AddTransformAttribute(std::string_view name, std::string_view value) override;
};

}  // namespace PinseloPro::Vectrine
