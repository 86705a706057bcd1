// Places its object (anchored position, x and y) by the screen type, as CustomObjectPosition does, but under most
// screens only on Tall, Normal and Wide screens: all six types take their position only while the onboarding,
// the friends screen, the story screen or the room hub is the top screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class ObjectPosition : public engine::Component {
  public:
    engine::Vector3 ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide;  // only x and y are used

    // Applies the rule for the present screen type and top screen (nothing without a resolution detector).
    void UpdateResolution();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};
