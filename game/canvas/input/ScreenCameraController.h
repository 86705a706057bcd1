// The screen camera's input: once a frame, after the other updates, it reads the touches (one tracked finger;
// radius 0 is a pen) and the mouse, maps them through its camera onto the canvas and starts, continues and ends
// strokes by the mode's rules. It refuses strokes that start over a control or outside its viewport, and binds
// the camera fit at every picture load.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "game/canvas/input/MyInputController.h"

class CameraSizeHandler;
class LineConfig;

class ScreenCameraController : public MyInputController {
  public:
    engine::Ref<::LineConfig> LineConfig;  // the canvas's drawing configuration
    engine::Ref<engine::Camera> Camera;
    engine::Ref<CameraSizeHandler> CameraSize;
    std::vector<int> TouchIdList;  // the finger that owns the touch stroke (at most one)
    bool isinitdone = false;
    bool allowInput = true;
    bool beginpassed = false;      // the current touch has had its first move
    bool BeginLineCalled = false;  // a delayed start was scheduled by a touch in "BlankSheet" or "GlowMode"
    engine::Vector3 worldPosition{0, 0, 0};

    // At every picture load: binds the camera fit; input is taken from then on.
    void SetUpCameraSize();
    void ClearTouchList() { TouchIdList.clear(); }
    void InputAllowStatus(bool allow) { allowInput = allow; }
    bool DontAllowInteraction(engine::Vector2 world) override;
    engine::Vector2 GetWorldPosition(engine::Vector2 screen) const;
    engine::Camera* InputCamera() const override { return Camera.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;

  private:
    Pinselo::Tools::LineConfig* Config() const;
    // False when the frame was not the touch screen's (no touches, or keyboard navigation).
    bool HandleTouches();
    void HandleTouch(const engine::Touch& touch, const std::string& mode);
    void HandleMouse();
    // The stroke that dismisses the help hand begins a moment later; `finger` is the touch's, none for the mouse.
    engine::Routine CallBeginLineAfterDelay(engine::Vector2 world, engine::Vector2 screen, std::optional<int> finger);
    bool IsTracked(int id) const;
    void Untrack(int id);

    engine::ListenerId closingListener_ = 0, stylusListener_ = 0;
};
