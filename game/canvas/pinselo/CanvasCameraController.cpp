/*
 * Points the canvas camera at the back layer's paint, framed to the canvas and limited to the
 * brush layer. The paint texture is fetched during Init, so the back layer is set up first, and a
 * paint replaced after a size change needs another Init.
 */
#include "game/canvas/pinselo/CanvasCameraController.h"

#include "engine/core/GameObject.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/BackLayerController.h"

void CanvasCameraController::Init(CanvasController& canvas) {
    canvasCtrl = &canvas;
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera)
        camera = &gameObject().AddComponent<engine::Camera>();
    Camera = camera;
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: a canvas 592 units high gives 296,
    // matching the plane's edges at -296 and 296.
    camera->SetOrthographicSize(canvas.Height / 2);
    if (canvas.Height > 0)
        camera->SetAspect(canvas.Width / canvas.Height);
    camera->SetCullingMask(1 << canvas.BrushLayerId);
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    BackLayerController* back = canvas.BackLayerController.get();
    camera->SetTargetTexture(back ? back->RenderTexture : nullptr);
    // Without a paint to draw into it would draw the brush layer onto the screen.
    camera->SetEnabled(camera->targetTexture() != nullptr);
    if (CameraSizeHandler* fit = CameraSizeHandler::Instance.get())
        fit->setUpScreenCameraSize();
}
