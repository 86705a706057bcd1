// Fits the painting canvas's screen camera to the screen's shape. Only what the canvas scaling calls is here yet;
// the fitting itself comes with the painting canvas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraSizeHandler : public engine::Component {
  public:
    static inline engine::Ref<CameraSizeHandler> Instance;  // none while no painting canvas exists

    // Fits the screen camera (size and viewport) to the present screen aspect.
    void setUpScreenCameraSize();

    void Awake() override;
    void OnDestroy() override;
};
