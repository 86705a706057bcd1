// The cascade: products for opacities, nearest value for everything else, products of the transforms.
#include "game/vector/attributes/CascadeContext.h"

#include "game/vector/document/ClipPathElement.h"
#include "game/vector/document/SVGDocument.h"
#include "game/vector/document/SVGStylable.h"
#include "game/vector/document/SVGTransformable.h"
#include "game/vector/import/ImportError.h"
#include "game/vector/polygons/TriangulationUtility.h"

namespace PinseloPro::Vectrine {

CascadeContext CascadeContext::GatherElement(SVGElement& element) const {
    CascadeContext combined;
    if (const auto* stylable = dynamic_cast<const SVGStylable*>(&element)) {
        combined.graphicalAttributes.Gather(graphicalAttributes);
        combined.graphicalAttributes.Gather(stylable->GetLocalAttributes());
    }
    if (const auto* transformable = dynamic_cast<const SVGTransformable*>(&element)) {
        combined.transformAttributes.Gather(transformAttributes);
        combined.transformAttributes.Gather(transformable->GetLocalTransformation());
    }
    GatherDerivedData(combined, element);
    return combined;
}

void CascadeContext::GatherDerivedData(CascadeContext& combined, SVGElement& element) const {
    combined.clipStencil = clipStencil;
    combined.clipPathElement = nullptr;
    const auto* stylable = dynamic_cast<const SVGStylable*>(&element);
    if (!stylable || !element.ownerDocument)
        return;
    const auto& clipId = stylable->GetLocalAttributes().clipPath;
    if (!clipId)
        return;
    // Looked up at build time, so a clip path may come later in the text than the element it clips.
    auto* clip = dynamic_cast<ClipPathElement*>(element.ownerDocument->GetElementById(*clipId));
    if (!clip)
        return;
    if (element.ownerDocument->IsBeingWalked(*clip)) {
        throw ImportError("The clip path '" + *clipId + "' refers back to itself through its content");
    }
    combined.clipPathElement = clip;
}

void CascadeContext::BuildClipStencil() {
    if (!clipPathElement)
        return;
    std::shared_ptr<const ClipperLib::PolyTree> own = clipPathElement->GetStencil(*this);
    if (!own)
        return;  // the union failed: the inherited clip area stays in force
    if (!clipStencil) {
        clipStencil = std::move(own);
        return;
    }
    auto both = std::make_shared<ClipperLib::PolyTree>();
    if (!TriangulationUtility::ClipStencil(*own, *clipStencil, *both))
        throw ImportError("Building shape stencil failed");
    clipStencil = std::move(both);
}

}  // namespace PinseloPro::Vectrine
