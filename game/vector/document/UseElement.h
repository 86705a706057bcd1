// "use": draws an earlier element of the same document again, in the use's own context.
#pragma once

#include <optional>
#include <string>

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
    SVGElement* surrogateForElement = nullptr;  // the referenced element (not owned), found when first drawn
    std::optional<std::string> reference;       // the id the href names
    float width = 0, height = 0;                // the viewport of a referenced symbol (0: the symbol's own)
    bool parsedWithoutErrors = true;

    // The referenced element, looked up in the document when first asked (so a use may point forward).
    SVGElement* Referenced();

    // Combines `cascade` with the use (attributes, transforms, clip path) and draws the referenced element with
    // it; true when there is no reference. Raises ImportError when the reference leads back into the walk.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;

    // "id", "href" or "xlink:href", "width", "height", presentation attributes, transforms ("x" and "y" move the
    // drawing). The href names an id of this document by the text after the first "#"; it is looked up when the
    // use is first drawn, so the element may come later in the text. A reference that leads back into the walk
    // (the use itself or a group around it) ends the build with an ImportError.
    bool AddAttribute(std::string_view name, std::string_view value) override;
    const GraphicalAttributes& GetLocalAttributes() const override { return localGraphicalAttributes; }
    bool AddStyleAttribute(std::string_view name, std::string_view value) override;
    const TransformAttributes& GetLocalTransformation() const override { return localTransformAttributes; }
    bool AddTransformAttribute(std::string_view name, std::string_view value) override;
};

}  // namespace PinseloPro::Vectrine
