/*
 * Fits the on-screen camera to the screen's proportions and keeps its view over the painting
 * canvas. Init stores the camera and canvas, then SetUpCamera copies the canvas camera's
 * projection and setUpScreenCameraSize puts the size and viewport chosen by FitFor over it. Later
 * zooming is limited by SetCameraNewOrthoSize. CheckBounds turns the position from BoundedPosition
 * into a pending move, which LateUpdate plays frame by frame through the shared start, offset and
 * elapsed time.
 */
#include "game/canvas/CameraSizeHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/core/controller/GameUIController.h"

using game::CameraFit;

// Built on the first call and shared afterwards. SetUpCamera reads it with at(), which throws for
// a missing key, so a new orientation needs an entry here.
const std::map<CameraOrientation, engine::Quaternion>& CameraSizeHandler::rotationByOrientation() {
    static const std::map<CameraOrientation, engine::Quaternion> rotations{
        {CameraOrientation::Horizontal, engine::Quaternion::Euler(0, 0, 0)},
        {CameraOrientation::Horizontal180, engine::Quaternion::Euler(0, 0, 180)},
        {CameraOrientation::Vertical90, engine::Quaternion::Euler(0, 0, 90)},
        {CameraOrientation::VerticalMinus90, engine::Quaternion::Euler(0, 0, -90)},
    };
    return rotations;
}

// Takes width divided by height and tests from wide to narrow, so the first match wins and the
// order matters. 1920x1080 gives about 1.78, misses the 1.79 bound and gets x 0, width 0.8 and
// size 350; with waterReveal x becomes 0.06.
CameraFit CameraSizeHandler::FitFor(float a, bool waterReveal, bool notched) {
    const float d = waterReveal ? 0.06f : 0.0f;
    if (a > 2.15f)
        return {d - 0.15f, 1.0f, 330};
    if (a > 1.79f)
        return {d - 0.17f, 1.0f, 350};
    if (a >= 1.7f)
        return {d, 0.8f, 350};
    if (a >= 1.5f)
        return {d, 0.8f, 375};
    if (a > 1.35f)
        return {d, 0.82f, 475};
    // From here down the size grows as the screen narrows: a ratio of 1.35 gives 500, 1.2 gives
    // 562.5.
    if (a > 1.17f)
        return {d, 0.82f, 500 * 1.35f / a};
    // Narrow screens: a notch eats into the height, so the view shows more.
    return {d, 0.82f, (notched ? 700 : 550) * 1.15f / std::max(a, 0.01f)};
}

// Takes over Instance even when another handler holds it, unlike Awake. Both pointers must be set
// before SetUpCamera, which returns early without them.
void CameraSizeHandler::Init(engine::Camera& screenCamera, CanvasController& paintingCanvas) {
    Instance = this;
    camera = &screenCamera;
    canvas = &paintingCanvas;
    SetUpCamera();
}

void CameraSizeHandler::SetUpCamera() {
    engine::Camera* screenCamera = camera.get();
    CanvasController* paintingCanvas = canvas.get();
    if (!screenCamera || !paintingCanvas)
        return;
    aspectRatio = engine::Screen::height() > 0
                      ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                      : 0;
    // The canvas camera's projection, on the screen, with the screen camera's own mask and layer.
    if (const engine::Camera* canvasCamera =
            paintingCanvas->CanvasCameraController
                ? paintingCanvas->CanvasCameraController->gameObject().GetComponent<engine::Camera>()
                : nullptr) {
        // This size lasts only when the screen height is not positive; otherwise
        // setUpScreenCameraSize replaces it below.
        screenCamera->SetOrthographicSize(canvasCamera->orthographicSize());
        screenCamera->SetBackgroundColor(canvasCamera->backgroundColor());
        screenCamera->SetNearClipPlane(canvasCamera->nearClipPlane());
        screenCamera->SetFarClipPlane(canvasCamera->farClipPlane());
    }
    screenCamera->SetTargetTexture(nullptr);
    screenCamera->ResetAspect();
    screenCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    engine::Transform& place = screenCamera->transform();
    place.SetRotation(rotationByOrientation().at(Orientation));
    // Puts the view back at the origin, so any earlier panning is lost.
    place.SetPosition({0, 0, -10});
    setUpScreenCameraSize();
}

// Measures the screen again, so it does not depend on the ratio SetUpCamera stored. Without a
// positive height the camera keeps its present size and viewport.
void CameraSizeHandler::setUpScreenCameraSize() {
    engine::Camera* screenCamera = camera.get();
    if (!canvas || !screenCamera)
        return;
    const int height = engine::Screen::height();
    if (height <= 0)
        return;
    aspectRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    GameUIController* controller = GameUIController::Instance.get();
    const bool water = controller && controller->CurrentModeType == "WaterWow";
    const CameraFit fit = FitFor(aspectRatio, water, GameUIController::isNotchDevice);
    screenCamera->SetOrthographicSize(fit.orthographicSize);
    // Mirrored, the picture moves over to leave the tool panel its room at the left edge.
    const bool mirrored = GamePlayUI::ScreenMirrored();
    // Reflects the viewport within the 0 to 1 screen width: x 0 with width 0.8 becomes 0.2, and x
    // -0.17 with width 1 becomes 0.17.
    const float x = mirrored ? 1 - fit.viewportX - fit.viewportWidth : fit.viewportX;
    // Only the horizontal part is fitted; the vertical part comes from ViewPortRect.
    screenCamera->SetRect({x, ViewPortRect.y, fit.viewportWidth, ViewPortRect.height});
    PlaceBoardCanvas(fit.viewportWidth);
}

void CameraSizeHandler::PlaceBoardCanvas(float viewportWidth) {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    if (!gameplay)
        return;
    engine::Transform* board = gameplay->transform().Find("Board_tikkocanvas");
    if (!board)
        return;
    // The fits of width 0.8 and 0.82 take the first place, the full-width ones the second.
    const engine::Vector2 place =
        viewportWidth >= 0.8f && viewportWidth < 1.0f ? engine::Vector2{-250, 250} : engine::Vector2{-370, 98};
    if (engine::RectTransform* rect = board->asRect())
        rect->SetAnchoredPosition3D({place.x, place.y, 0});
    else
        board->SetLocalPosition({place.x, place.y, 0});
    board->SetLocalEulerAngles({0, 0, -45});
}

// Limits the requested size between the whole canvas and the deepest zoom. An orthographic size is
// half the view's height, hence the halving of base.
void CameraSizeHandler::SetCameraNewOrthoSize(float size) {
    engine::Camera* screenCamera = camera.get();
    CanvasController* paintingCanvas = canvas.get();
    if (!screenCamera || !paintingCanvas)
        return;
    const float aspect = screenCamera->aspect();
    float base = 0;
    if (Orientation == CameraOrientation::Vertical90 || Orientation == CameraOrientation::VerticalMinus90)
        base = paintingCanvas->Width;
    else
        base = aspect > 1 ? paintingCanvas->Height : paintingCanvas->Width / std::max(aspect, 0.01f);
    const float largest = base / 2;
    // Percentages below 100 count as 100, which keeps smallest from passing largest, as std::clamp
    // requires. With largest 640, 400 percent allows sizes down to 160.
    const float zoomIn = std::max(paintingCanvas->CamMaxZoomInPercent / 100.0f, 1.0f);
    const float smallest = largest / zoomIn;
    screenCamera->SetOrthographicSize(std::clamp(size, smallest, largest));
}

// Works out where the camera should stand without moving it; z is left as it is. Missing camera or
// canvas gives the origin.
engine::Vector3 CameraSizeHandler::BoundedPosition() const {
    const engine::Camera* screenCamera = camera.get();
    const CanvasController* paintingCanvas = canvas.get();
    if (!screenCamera || !paintingCanvas)
        return {0, 0, 0};
    const engine::Vector3 c = paintingCanvas->transform().position();
    const float w = paintingCanvas->Width, h = paintingCanvas->Height;
    const float o = screenCamera->orthographicSize(), r = screenCamera->aspect();
    engine::Vector3 target = screenCamera->transform().position();
    // A view that covers the canvas along an axis is centred on that axis instead of being left
    // where it was panned.
    if (o >= h / 2)
        target.y = c.y;
    if (o * r >= w / 2)
        target.x = c.x;
    // The limits cross when the view outgrows canvas and margin, so they are sorted first. With
    // canvas width 1000, no margin and half-view 600 they come out as +100 and -100 around the
    // centre; with half-view 300 they are -200 and +200.
    auto clampBetween = [](float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    target.x = clampBetween(target.x, c.x - w / 2 - CanvasMargin.x + o * r, c.x + w / 2 + CanvasMargin.x - o * r);
    target.y = clampBetween(target.y, c.y - h / 2 - CanvasMargin.y + o, c.y + h / 2 + CanvasMargin.y - o);
    return target;
}

// Restarts from the camera's current position, so a call during a move replaces that move.
void CameraSizeHandler::CheckBounds() {
    engine::Camera* screenCamera = camera.get();
    if (!screenCamera || !canvas)
        return;
    startPosition = screenCamera->transform().position();
    cameraMoveVector = BoundedPosition() - startPosition;
    easeTime = 0;
    const float squared = cameraMoveVector.x * cameraMoveVector.x + cameraMoveVector.y * cameraMoveVector.y +
                          cameraMoveVector.z * cameraMoveVector.z;
    // Offsets shorter than about 0.00001 units start no move, which spares LateUpdate work on
    // rounding noise.
    moveEnabled = squared >= 1e-10f;
}

void CameraSizeHandler::LateUpdate() {
    engine::Camera* screenCamera = camera.get();
    if (!moveEnabled || !screenCamera)
        return;
    engine::Transform& place = screenCamera->transform();
    // Time is added after placing, so the first frame is drawn with an elapsed time of 0.
    if (easeTime <= MovementTime) {
        place.SetPosition(
            Pinselo::Utils::Tween::ChangeVector(MovementType, startPosition, cameraMoveVector, easeTime, MovementTime));
    } else {
        // A frame rarely lands exactly on MovementTime, so the final step sets the exact target
        // rather than the last eased value.
        moveEnabled = false;
        place.SetPosition(startPosition + cameraMoveVector);
    }
    easeTime += engine::Time::deltaTime();
}

// Keeps a handler that is already registered; a later Init still replaces it.
void CameraSizeHandler::Awake() {
    if (!Instance)
        Instance = this;
}

void CameraSizeHandler::OnDestroy() {
    // Clears only its own registration, so destroying an older handler leaves a newer one in
    // place.
    if (Instance == this)
        Instance = nullptr;
}
