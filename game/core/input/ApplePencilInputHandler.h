// The pen hook of the painting canvas: it keeps whether pen input is allowed and the canvas it would feed. This
// platform has no pen stream of its own, so nothing is processed per frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CanvasController;

class ApplePencilInputHandler : public engine::Component {
  public:
    static inline engine::Ref<ApplePencilInputHandler> instance;

    engine::Ref<engine::Camera> mainCamera;
    bool allowInput = false;
    engine::Ref<CanvasController> Canvas;  // the painting canvas while input is allowed

    // Called with true when the painting canvas's camera is switched on and with false when it is switched off.
    void AllowRunUpdateLoop(bool status);

    void Awake() override;
};
