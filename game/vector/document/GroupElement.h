// "g" (and the document's root): a group whose presentation attributes and transforms reach its children.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "game/vector/attributes/GraphicalAttributes.h"
#include "game/vector/attributes/TransformAttributes.h"
#include "game/vector/document/SVGElement.h"
#include "game/vector/document/SVGStylable.h"
#include "game/vector/document/SVGTransformable.h"

namespace PinseloPro::Vectrine {

class GroupElement : public SVGElement, public SVGStylable, public SVGTransformable {
  public:
    GraphicalAttributes localGraphicalAttributes;
    TransformAttributes localTransformAttributes;
    // The viewport of a nested svg, in the group's own coordinates: what lies outside it is not drawn.
    std::optional<engine::Rect> viewportClip;

    // "id", then presentation attributes, then transforms.
    bool AddAttribute(std::string_view name, std::string_view value) override;
    const GraphicalAttributes& GetLocalAttributes() const override { return localGraphicalAttributes; }
    bool AddStyleAttribute(std::string_view name, std::string_view value) override;
    const TransformAttributes& GetLocalTransformation() const override { return localTransformAttributes; }
    bool AddTransformAttribute(std::string_view name, std::string_view value) override;
};

}  // namespace PinseloPro::Vectrine
