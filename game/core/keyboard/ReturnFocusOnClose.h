// On a popup in keyboard mode: when it closes, the screen now on top takes the focus back (the control the child
// last reached there), so the keys go on working without first pressing an arrow to find the highlight.
#pragma once

#include "engine/core/Component.h"

namespace game {
class ReturnFocusOnClose : public engine::Component {
  public:
    void OnDisable() override;
};
}  // namespace game
