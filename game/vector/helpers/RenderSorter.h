// Numbers the renderers under its object on one sorting layer, depth first in child order, so that a drawing made
// of many objects draws in its hierarchy's order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace PinseloPro::Vectrine {

class RenderSorter : public engine::Component {
  public:
    bool autoUpdate = false;  // sort every frame
    int sortingLayerID = 0;

    // Gives the renderers on `sortingLayerID` (this object first) the orders 0, 1, 2, ...
    void Sort();
    // Numbers `node` and its descendants from `counter`; returns the next free number.
    int UpdateChildren(engine::Transform& node, int counter);

    void Update() override;
};

}  // namespace PinseloPro::Vectrine
