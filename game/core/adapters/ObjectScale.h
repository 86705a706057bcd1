// Gives its object a local scale chosen by the screen type; the scales are set per object in the templates.
// Without `customScale` only Tall (TallScreenScale) and Normal and Wide (both WideScreenScale) change the scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class ObjectScale : public engine::Component {
  public:
    engine::Vector3 ExtraTallScreenScale{0.7f, 0.7f, 0.7f};
    engine::Vector3 TallScreenScale{0, 0, 0};  // a template that uses it sets it
    engine::Vector3 NormalTallScreenScale{0.85f, 0.85f, 0.85f};
    engine::Vector3 NormalScreenScale{1, 1, 1};
    engine::Vector3 WideScreenScale{0, 0, 0};  // a template that uses it sets it
    engine::Vector3 ExtraWideScreenScale{1, 1, 1};
    bool customScale = false;  // each of the six screen types takes its own scale

    // Applies the rule for the resolution detector's present screen type (nothing without a detector).
    void UpdateResolution();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};
