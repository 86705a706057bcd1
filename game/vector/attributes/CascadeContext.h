// What a parent hands to its children while the mesh is built: the combined presentation attributes, the combined
// transforms and the clip area in force.
#pragma once

#include <memory>

#include <polyclipping/clipper.hpp>

#include "game/vector/attributes/GraphicalAttributes.h"
#include "game/vector/attributes/TransformAttributes.h"

namespace PinseloPro::Vectrine {

class ClipPathElement;
class SVGElement;

class CascadeContext {
  public:
    // Defaults (GraphicalAttributes::CreateDefault) and an empty transform list.
    GraphicalAttributes graphicalAttributes = GraphicalAttributes::CreateDefault();
    TransformAttributes transformAttributes = TransformAttributes::CreateDefault();
    // The clip polygons in force, in polygon units; none when nothing is clipped. Shared read-only down the tree.
    std::shared_ptr<const ClipperLib::PolyTree> clipStencil;
    // The clipPath element named by this element's own clip-path attribute, when there is one; its stencil is
    // built from it in this context and intersected with the inherited one.
    ClipPathElement* clipPathElement = nullptr;

    // The context for `element`'s children: defaults, then (for a stylable element) this context's presentation
    // attributes and the element's own, then (for a transformable one) this context's transforms and the
    // element's own, then the clip step. An element that is neither (defs) gets pure defaults.
    CascadeContext GatherElement(SVGElement& element) const;

    // The clip step alone: `combined` inherits this context's stencil, and the element's own clip-path id is
    // looked up in its document. An id that names no clipPath is ignored. Raises ImportError when the clip path
    // is the one whose content is being visited (the clip area would contain itself).
    void GatherDerivedData(CascadeContext& combined, SVGElement& element) const;

    // When this context names a clip path: builds its clip area in this context and intersects it with the
    // inherited one, which it then replaces. Called by the drawing walk, once per element that draws. Raises
    // ImportError "Building shape stencil failed" when a shape of the clip path cannot be made a clip area.
    void BuildClipStencil();
};

}  // namespace PinseloPro::Vectrine
