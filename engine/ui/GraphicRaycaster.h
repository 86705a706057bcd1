// Finds the graphics of its canvas under a screen point: raycast targets whose rectangle holds the point,
// that no mask or alpha test above them refuses and whose canvas groups block raycasts; topmost first.
// Graphics of a nested canvas answer only through a raycaster on that canvas.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
  public:
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Enabled raycasters, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& all();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
