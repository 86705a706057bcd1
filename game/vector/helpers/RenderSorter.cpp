/*
 * Hands out consecutive sorting orders by a recursive walk in which each call returns the next
 * free number to its parent's loop. A matching RendererProperties is preferred to the bare
 * renderer, because it stores the order and applies it again when enabled.
 */
#include "game/vector/helpers/RenderSorter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/vector/helpers/RendererProperties.h"

namespace PinseloPro::Vectrine {

void RenderSorter::Sort() {
    UpdateChildren(transform(), 0);
}

int RenderSorter::UpdateChildren(engine::Transform& node, int counter) {
    engine::GameObject& object = node.gameObject();
    if (auto* properties = object.GetComponent<RendererProperties>();
        properties && properties->layerId == sortingLayerID)
        properties->SetRenderOrder(counter++);
    else if (auto* renderer = object.GetComponent<engine::Renderer>();
             renderer && renderer->sortingLayerID() == sortingLayerID)
        renderer->SetSortingOrder(counter++);
    for (engine::Transform* child : node.children())
        counter = UpdateChildren(*child, counter);
    return counter;
}

void RenderSorter::Update() {
    if (autoUpdate)
        Sort();
}

}  // namespace PinseloPro::Vectrine
