// What the two canvas drivers share: the scaler they drive, the reference resolution they last applied (one per
// driver class) and how a new reference is applied. Each driver's per-frame rule is its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

template <class Driver>
class CanvasReferenceDriver : public engine::Component {
  public:
    static inline engine::Vector2 lastReferenceResolution{1136, 640};
    static inline float currentCanvasScalerHeight = 640;

    static constexpr float kDesignWidth = 1136;

    float screenDefaultAspect = 1.775f;  // at or above this the reference is 1136 x 640
    float screenAspect = 0;              // the effective aspect of the last update
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    bool StartUpdate = false;
    float oldAspect = 1.775f;  // the last effective aspect on a wide screen
    float aspectOnMinSize = 1.05f;

    // The scaler's present reference resolution.
    engine::Vector2 GetLastReference() const {
        return _canvasScaler ? _canvasScaler->referenceResolution() : lastReferenceResolution;
    }

    void Update() override {
        if (StartUpdate)
            static_cast<Driver*>(this)->UpdateCanvasScale();
    }

  protected:
    void ApplyReference(engine::Vector2 reference) {
        // A caller may reset the canvas before its first frame has taken the scaler.
        if (engine::CanvasScaler* scaler = _canvasScaler ? _canvasScaler.get() : GetComponent<engine::CanvasScaler>()) {
            scaler->SetReferenceResolution(reference);
            scaler->Handle();  // the canvas takes its new size now, before any cover image refits to it
        }
        lastReferenceResolution = reference;
    }
};

}  // namespace game
