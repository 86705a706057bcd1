// Drives the main UI canvas's scaler so the interface stays 1136 units wide: the reference resolution is 1136 x 640
// at aspect 1.775 and wider, 1136 x (1136 / aspect) below, with a floor on the aspect (and a fixed height of 850,
// or 946 under the grown-ups pages on a notch device in multi-window, once clamped). Refreshes the cover images
// whenever it changes the reference. It only chooses the reference; the scaler does the scaling.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

class CanvasAutoScalar : public engine::Component {
  public:
    static inline engine::Ref<CanvasAutoScalar> Instance;  // the first one created keeps it
    static inline engine::Vector2 lastReferenceResolution{1136, 640};
    static inline float currentCanvasScalerHeight = 640;

    static constexpr float kDesignWidth = 1136;

    float screenDefaultAspect = 1.775f;  // at or above this the reference is 1136 x 640
    float screenAspect = 0;              // the effective aspect of the last update
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    bool StartUpdate = false;
    float SizehandlerAspect = 1.05f;  // the minimum aspect of the last update
    float canvasHeight = 1.775f;      // the reference height computed by the last update
    float oldAspect = 1.775f;         // the last effective aspect on a wide screen
    float aspectOnMinSize = 1.05f;

    // The per-frame rule.
    void UpdateCanvasScale();
    // Recomputes the reference for the present screen with the last minimum aspect.
    void reCalculateData();
    // Back to 1136 x 640, refreshing every cover image.
    void ResetToDefaultPosition();
    // The scaler's present reference resolution.
    engine::Vector2 GetLastReference() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ApplyReference(engine::Vector2 reference);
};
