// Clips the graphics below it to its own graphic's rectangle; its own graphic is drawn unless
// showMaskGraphic is off. The clip is the axis-aligned box of the rectangle on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Mask : public Component, public ICanvasRaycastFilter {
  public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
