#include "game/core/ui/RaisedLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

RaisedLayer::RaisedLayer(engine::GameObject& object, int sortingOrder) : object_(&object) {
    if (const auto* canvas = object.GetComponent<engine::Canvas>()) {
        hadCanvas_ = true;
        overrideSorting_ = canvas->overrideSorting();
        layer_ = canvas->sortingLayerName();
        order_ = canvas->sortingOrder();
    }
    hadRaycaster_ = object.GetComponent<engine::GraphicRaycaster>() != nullptr;
    auto& canvas = object.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    if (!hadRaycaster_)
        object.AddComponent<engine::GraphicRaycaster>();
}

RaisedLayer::~RaisedLayer() {
    engine::GameObject* object = object_.get();
    if (!object)
        return;
    if (!hadRaycaster_)
        if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>())
            engine::Destroy(raycaster);
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (!canvas)
        return;
    if (!hadCanvas_) {
        engine::Destroy(canvas);
        return;
    }
    canvas->SetOverrideSorting(overrideSorting_);
    canvas->SetSortingLayerName(layer_);
    canvas->SetSortingOrder(order_);
}
