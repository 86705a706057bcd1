// Drives the gameplay canvas's scaler as the main canvas's driver does, without its top-screen test, camera
// fitting, fixed clamped heights or cover refresh: the minimum aspect is always 1.05, and the wide-screen step
// acts only once the aspect has grown by more than 0.5 since it last acted.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/scaling/CanvasReferenceDriver.h"

class CanvasAutoScalarGameplay : public game::CanvasReferenceDriver<CanvasAutoScalarGameplay> {
  public:
    static inline engine::Ref<CanvasAutoScalarGameplay> Instance;  // the first one created keeps it

    float canvasHeight = 1;

    // The per-frame rule.
    void UpdateCanvasScale();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
