// Fits the painting canvas's screen camera to the screen's shape: viewport and orthographic size from the aspect
// ratio, the zoom limits, and an eased move that brings the view back inside the canvas after a pan or zoom.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/canvas/utils/Tween.h"

class CanvasController;

enum class CameraOrientation { Horizontal = 0, Horizontal180 = 1, Vertical90 = 2, VerticalMinus90 = 3 };

namespace game {
// One row of the aspect table: where the canvas's viewport starts, how wide it is and how much it shows.
struct CameraFit {
    float viewportX = 0;
    float viewportWidth = 1;
    float orthographicSize = 350;
};
}  // namespace game

class CameraSizeHandler : public engine::Component {
  public:
    static inline engine::Ref<CameraSizeHandler> Instance;  // the handler bound last; none without a canvas

    CameraOrientation Orientation = CameraOrientation::Horizontal;
    engine::Color BackgroundColor{1, 1, 1, 1};
    engine::Rect ViewPortRect{0, 0, 1, 1};  // y and height of the viewport
    engine::Rect ViewPortOffset{0, 0, 0, 0};
    engine::Vector2 CanvasMargin{22, 22};  // how far the view may pass each canvas edge
    float MaxSpeed = 1000;
    engine::Ref<CanvasController> canvas;
    bool moveEnabled = false;  // an eased move is running (the component's own enabled() is the engine's)
    float aspectRatio = 0;
    engine::Ref<engine::Camera> camera;
    static const std::map<CameraOrientation, engine::Quaternion>& rotationByOrientation();
    engine::Vector3 cameraMoveVector{0, 0, 0};
    engine::Vector3 startPosition{0, 0, 0};
    float easeTime = 0;
    float MovementTime = 0.3f;
    Pinselo::Utils::TweenType MovementType = Pinselo::Utils::TweenType::EaseInQuad;

    // The row of the aspect table for screen aspect `aspect` (d: 0.06 in the water-reveal mode).
    static game::CameraFit FitFor(float aspect, bool waterReveal, bool notched);

    // Binds the screen camera and the canvas, copies the canvas camera's settings and fits.
    void Init(engine::Camera& screenCamera, CanvasController& paintingCanvas);
    // Viewport and orthographic size by the screen's aspect ratio (only when a canvas is bound).
    void setUpScreenCameraSize();
    // A new orthographic size, kept between a fifth (the canvas's zoom-in limit) and half the canvas.
    void SetCameraNewOrthoSize(float size);
    // Starts the eased move that brings the view back inside the canvas and its margin.
    void CheckBounds();
    void ForceDisableMove() { moveEnabled = false; }
    // The point the eased move is heading for (the camera's position when no move is due).
    engine::Vector3 BoundedPosition() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void SetUpCamera();
    void PlaceBoardCanvas(float viewportWidth);
};
