// Drives the gameplay canvas's scaler as the main canvas's driver does, without its top-screen test, camera
// fitting, fixed clamped heights or cover refresh: the minimum aspect is always 1.05, and the wide-screen step
// acts only once the aspect has grown by more than 0.5 since it last acted.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

class CanvasAutoScalarGameplay : public engine::Component {
  public:
    static inline engine::Ref<CanvasAutoScalarGameplay> Instance;  // the first one created keeps it
    static inline engine::Vector2 lastReferenceResolution{1136, 640};
    static inline float currentCanvasScalerHeight = 640;

    static constexpr float kDesignWidth = 1136;

    float screenDefaultAspect = 1.775f;
    float screenAspect = 0;
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    bool StartUpdate = false;
    float canvasHeight = 1;
    float oldAspect = 1.775f;
    float aspectOnMinSize = 1.05f;

    // The per-frame rule.
    void UpdateCanvasScale();
    // The scaler's present reference resolution.
    engine::Vector2 GetLastReference() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ApplyReference(engine::Vector2 reference);
};
