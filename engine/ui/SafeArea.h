// Fits its rect transform to the screen's safe area (the part free of display cut-outs): the anchors become the
// safe area as fractions of the screen and the offsets zero. Put it on a child of a full-screen rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SafeArea : public Component {
  public:
    // Fits now; also done when enabled and whenever the screen or its safe area changes.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

  private:
    Rect lastSafeArea_{-1, -1, -1, -1};
    Vector2 lastScreen_{-1, -1};
};

}  // namespace engine
