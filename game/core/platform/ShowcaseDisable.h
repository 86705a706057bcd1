// Hides the showcase entry on the store platforms without it; inert here.
#pragma once

#include "engine/core/Component.h"

class ShowcaseDisable : public engine::Component {
  public:
    void OnDisable() override {}
};
