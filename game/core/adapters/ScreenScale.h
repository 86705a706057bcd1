// Gives its object a local scale by the screen type: on Tall screens (r / 1.6, r / 1.6, 1) with r the aspect
// ratio, on Normal and Wide screens `wideScreenScale`; other types leave the scale alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class ScreenScale : public engine::Component {
  public:
    engine::Vector3 wideScreenScale{1, 1, 1};

    // Applies the rule for the resolution detector's present screen (nothing without a detector).
    void UpdateResolution();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};
