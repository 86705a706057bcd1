// Lays a list out again once its children have settled: switching on turns the content-size fitter off and back on
// `delay` seconds later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"

class EnableContentSize : public engine::Component {
  public:
    engine::Ref<engine::ContentSizeFitter> thiscontent;
    float delay = 0.5f;  // seconds of game time

    void OnEnable() override;
};
