// Places its object (anchored position, x and y) by the screen type; the six positions are set per object in
// the templates.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class CustomObjectPosition : public engine::Component {
  public:
    engine::Vector3 ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide;  // only x and y are used

    // Applies the position of the resolution detector's present screen type (nothing without a detector).
    void UpdateResolution();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};
