// Caps a text box's width: when enabled it switches off the object's content-size fitter and narrows the box to
// `maxWidth` if it is wider, keeping its height. It never widens the box again.
#pragma once

#include "engine/core/Component.h"

class selfSizeHandler : public engine::Component {
  public:
    float maxWidth = 0;  // set in the template

    void OnEnable() override;
};
