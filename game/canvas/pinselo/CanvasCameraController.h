// The canvas camera: renders the brush layer into the paint render texture of the back layer, without clearing,
// so every swatch adds to the painting. It also keeps the two plain sheets of the paint size (white and black)
// that blank and glow sheets and the canvas clear use.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

class CanvasController;

class CanvasCameraController : public engine::Component {
  public:
    std::shared_ptr<engine::Texture2D> BlackTexture;  // opaque black, 890 x 592
    std::shared_ptr<engine::Texture2D> Whitetexture;  // opaque white, 890 x 592
    engine::Ref<engine::Camera> Camera;
    bool Initialized = false;  // never set: every load initialises again
    engine::Ref<CanvasController> canvasCtrl;
    std::function<void()> onClearDone;

    // Finds or adds the camera, makes it show the canvas (size Height / 2, aspect Width / Height) into the back
    // layer's paint, then fits the screen camera.
    void Init(CanvasController& canvas);
};
