// "clipPath": a container of clip shapes, referenced by clip-path="url(#id)"; draws nothing itself.
#pragma once

#include <functional>
#include <memory>

#include <polyclipping/clipper.hpp>

#include "game/vector/attributes/GraphicalAttributes.h"
#include "game/vector/attributes/TransformAttributes.h"
#include "game/vector/document/SVGElement.h"
#include "game/vector/document/SVGStylable.h"
#include "game/vector/document/SVGTransformable.h"

namespace PinseloPro::Vectrine {

class GraphicalElement;

class ClipPathElement : public SVGElement, public SVGStylable, public SVGTransformable {
  public:
    GraphicalAttributes localGraphicalAttributes;
    TransformAttributes localTransformAttributes;

    // A shape of the clip area with the context it is built in (the clipped element's, combined down to it).
    using ShapeVisitor = std::function<void(GraphicalElement& shape, const CascadeContext& context)>;

    // Draws nothing; true.
    bool Triangulate(const CascadeContext& cascade, const ImportSettings& settings,
                     std::vector<engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<engine::Color>& colours) override;

    // Visits every shape of the clip area in document order: this element, then its children, combining
    // `context` with each visited element on the way down; through a use, its referenced element. Raises
    // ImportError when the content leads back to an element being visited (for example a shape whose own
    // clip-path is this clip path).
    void VisitContent(const CascadeContext& context, const ShapeVisitor& visitor);

    // The clip area in `context` (the clipped element's combined context): the even-odd union of every shape of
    // the clip path, each filled with its own clip rule, in polygon units. None when the union fails. Raises
    // ImportError "Building shape stencil failed" when a shape's area cannot be built.
    std::shared_ptr<ClipperLib::PolyTree> GetStencil(const CascadeContext& context);

    // "id", presentation attributes, transforms.
    bool AddAttribute(std::string_view name, std::string_view value) override;
    const GraphicalAttributes& GetLocalAttributes() const override { return localGraphicalAttributes; }
    bool AddStyleAttribute(std::string_view name, std::string_view value) override;
    const TransformAttributes& GetLocalTransformation() const override { return localTransformAttributes; }
    bool AddTransformAttribute(std::string_view name, std::string_view value) override;

  private:
    static void Visit(SVGElement& element, const CascadeContext& context, const ShapeVisitor& visitor);
};

}  // namespace PinseloPro::Vectrine
