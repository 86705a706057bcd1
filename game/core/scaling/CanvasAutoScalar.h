// Drives the main UI canvas's scaler so the interface stays 1136 units wide: the reference resolution is 1136 x 640
// at aspect 1.775 and wider, 1136 x (1136 / aspect) below, with a floor on the aspect (and a fixed height of 850,
// or 946 under the grown-ups pages on a notch device in multi-window, once clamped). Refreshes the cover images
// whenever it changes the reference. It only chooses the reference; the scaler does the scaling.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/scaling/CanvasReferenceDriver.h"

class CanvasAutoScalar : public game::CanvasReferenceDriver<CanvasAutoScalar> {
  public:
    static inline engine::Ref<CanvasAutoScalar> Instance;  // the first one created keeps it

    float SizehandlerAspect = 1.05f;  // the minimum aspect of the last update
    float canvasHeight = 1.775f;      // the reference height computed by the last update

    // The per-frame rule.
    void UpdateCanvasScale();
    // Recomputes the reference for the present screen with the last minimum aspect.
    void reCalculateData();
    // Back to 1136 x 640, refreshing every cover image.
    void ResetToDefaultPosition();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
