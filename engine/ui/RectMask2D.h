// Clips the graphics below it to its rectangle (shrunk by a padding), without a graphic of its own; the usual
// viewport of a scroll view.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectMask2D : public Component, public ICanvasRaycastFilter {
  public:
    // Left, bottom, right, top, in local units.
    Vector4 padding() const { return padding_; }
    void SetPadding(Vector4 p) { padding_ = p; }
    // The clip rectangle in window pixels.
    Rect canvasRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

  private:
    Vector4 padding_{};
};

}  // namespace engine
