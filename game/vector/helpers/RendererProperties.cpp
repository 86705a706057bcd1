#include "game/vector/helpers/RendererProperties.h"

#include "engine/core/GameObject.h"

namespace PinseloPro::Vectrine {

engine::Renderer* RendererProperties::GetTargetRenderer() {
    if (!render)
        render = gameObject().GetComponent<engine::Renderer>();
    return render.get();
}

bool RendererProperties::CheckLayerId(int) const {
    // Every id is accepted: one that names no sorting layer draws on the default layer.
    return true;
}

void RendererProperties::Save() {
    engine::Renderer* target = GetTargetRenderer();
    if (!target)
        return;
    target->SetSortingLayerID(layerId);
    if (order != kUnset)
        target->SetSortingOrder(order);
}

void RendererProperties::SetRenderLayer(int id) {
    layerId = id;
    Save();
}

void RendererProperties::SetRenderOrder(int value) {
    order = value;
    Save();
}

void RendererProperties::OnEnable() {
    Save();
}

}  // namespace PinseloPro::Vectrine
