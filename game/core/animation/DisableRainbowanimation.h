// On the rainbow overlay: the event at the end of its "Out" animation switches the overlay off and lets the
// colour-page input go.
#pragma once

#include "engine/core/Component.h"

class DisableRainbowanimation : public engine::Component {
  public:
    static constexpr const char* kEvent = "Disableanimation";

    void Disableanimation();
    void Awake() override;
};
