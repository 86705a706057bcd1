/*
 * Construction records the object's canvas settings and then overrides them; destruction writes
 * them back, or removes the components that were added. Raises that overlap on one object have to
 * end in reverse order, since each restores what it found.
 */
#include "game/core/ui/RaisedLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

using game::RaisedLayer;

RaisedLayer::RaisedLayer(engine::GameObject& object, int sortingOrder) : RaisedLayer(object, sortingOrder, "", true) {}

RaisedLayer::RaisedLayer(engine::GameObject& object, int sortingOrder, const std::string& sortingLayer, bool touchable)
    : object_(&object) {
    // Read before GetOrAddComponent below, after which a canvas added here could not be told from
    // one that was already there.
    if (const auto* canvas = object.GetComponent<engine::Canvas>()) {
        hadCanvas_ = true;
        overrideSorting_ = canvas->overrideSorting();
        layer_ = canvas->sortingLayerName();
        order_ = canvas->sortingOrder();
    }
    auto& canvas = object.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    if (!sortingLayer.empty())
        canvas.SetSortingLayerName(sortingLayer);
    canvas.SetSortingOrder(sortingOrder);
    if (touchable && !object.GetComponent<engine::GraphicRaycaster>()) {
        object.AddComponent<engine::GraphicRaycaster>();
        addedRaycaster_ = true;
    }
}

RaisedLayer::~RaisedLayer() {
    engine::GameObject* object = object_.get();
    // The object may be destroyed before the raise ends; then there is nothing to restore.
    if (!object)
        return;
    if (addedRaycaster_)
        if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>())
            engine::Destroy(raycaster);
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas)
        return;
    // With no canvas beforehand there are no saved settings, so the whole component goes.
    if (!hadCanvas_) {
        engine::Destroy(canvas);
        return;
    }
    canvas->SetOverrideSorting(overrideSorting_);
    canvas->SetSortingLayerName(layer_);
    canvas->SetSortingOrder(order_);
}
