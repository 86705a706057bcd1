/*
 * Turns the frame's touches, or the mouse when no touch claims the frame, into stroke begins,
 * continues and ends in world coordinates. LateUpdate drives it all and does nothing until
 * SetUpCameraSize has run, or while the two static events keep input switched off. TouchIdList,
 * beginpassed, BeginLineCalled and the static wasForceFullyEnded carry the state from frame to
 * frame: they decide whether a move begins a line, extends it or restarts one that was cut off.
 * Where there is a help hand, some modes hide it and leave the start to a short coroutine, which
 * then has to find out whether the finger is still down.
 */
#include "game/canvas/input/ScreenCameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayClose.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/StylusPopUp.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/ApplePencilInputHandler.h"
#include "game/core/keyboard/KeyboardNavigationController.h"

namespace {

constexpr const char* kLabel = "ScreenCameraController";

engine::GameObject* HelpHand() {
    const GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->HelpHand() : nullptr;
}

// Meant for the two phases that share a branch in HandleTouch; any phase other than Moved prints
// as "Stationary".
const char* PhaseName(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Moved ? "Moved" : "Stationary";
}

}  // namespace

// Null when either the configuration component or the settings it holds is absent. LateUpdate
// tests this before it calls the touch and mouse handlers, which dereference the result without a
// test of their own.
Pinselo::Tools::LineConfig* ScreenCameraController::Config() const {
    ::LineConfig* config = LineConfig.get();
    return config ? config->settings.get() : nullptr;
}

// Looks up the camera and the fit only where they are still empty, so references bound earlier are
// kept.
void ScreenCameraController::SetUpCameraSize() {
    if (!Camera)
        Camera = gameObject().GetComponent<engine::Camera>();
    if (!CameraSize)
        CameraSize = gameObject().GetComponent<CameraSizeHandler>();
    CanvasController* canvas = Canvas.get();
    if (CameraSize && Camera && canvas)
        CameraSize->Init(*Camera, *canvas);
    if (canvas && canvas->Painter)
        canvas->Painter->SetScreenCamera(Camera.get());
    // Raised even when the fit or the canvas is absent. allowInput is set as well, so input that a
    // closing event switched off comes back with the next picture.
    isinitdone = true;
    allowInput = true;
}

void ScreenCameraController::OnEnable() {
    closingListener_ = GamePlayClose::closingActive.Subscribe([this](bool allow) { InputAllowStatus(allow); });
    stylusListener_ = StylusPopUp::PopUpClosed.Subscribe([this](bool allow) { InputAllowStatus(allow); });
    if (ApplePencilInputHandler* pencil = ApplePencilInputHandler::instance.get())
        pencil->AllowRunUpdateLoop(true);
    // A finger that lifted while the component was off never got its Ended here, and its stale id
    // would make the Began case turn new fingers away.
    ClearTouchList();
}

void ScreenCameraController::OnDisable() {
    if (ApplePencilInputHandler* pencil = ApplePencilInputHandler::instance.get())
        pencil->AllowRunUpdateLoop(false);
    GamePlayClose::closingActive.Unsubscribe(closingListener_);
    StylusPopUp::PopUpClosed.Unsubscribe(stylusListener_);
    ClearTouchList();
}

void ScreenCameraController::OnDestroy() {
    // The events are static: no listener may outlive this component, switched off or not.
    GamePlayClose::closingActive.Unsubscribe(closingListener_);
    StylusPopUp::PopUpClosed.Unsubscribe(stylusListener_);
    MyInputController::OnDestroy();
}

void ScreenCameraController::Start() {
    if (!Canvas)
        engine::Log::Error(kLabel, gameObject().name(), "you have to provide link to the Canvas for this component");
    // Taken from this object again, whatever was bound before. A missing canvas is just logged,
    // since the code here tests Canvas before each use.
    Camera = gameObject().GetComponent<engine::Camera>();
    if (engine::RectTransform* rect = transform().asRect())
        rect->SetAnchoredPosition3D({0, 0, 0});
}

// Without a camera the screen point comes back unchanged, in pixels rather than world units;
// DontAllowInteraction refuses everything in that state.
engine::Vector2 ScreenCameraController::GetWorldPosition(engine::Vector2 screen) const {
    const engine::Camera* camera = Camera.get();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
}

bool ScreenCameraController::DontAllowInteraction(engine::Vector2 world) {
    const engine::Camera* camera = Camera.get();
    if (!camera)
        return true;
    // The world point goes back to the screen because pixelRect is in pixels. The left and bottom
    // edges count as inside and the right and top ones do not: with x 0 and width 800, 799.5
    // passes and 800 is refused.
    const engine::Vector3 q = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Rect area = camera->pixelRect();
    const bool inside = q.x >= area.x && q.x < area.x + area.width && q.y >= area.y && q.y < area.y + area.height;
    bool overUI = false;
    if (const engine::EventSystem* events = engine::EventSystem::current()) {
        // Asks for pointer -1, the mouse, and then for each current touch. One pointer over a
        // control is enough to block, even if it is not the finger that draws.
        overUI = events->IsPointerOverGameObject(-1);
        for (const engine::Touch& touch : engine::Input::touches())
            overUI = overUI || events->IsPointerOverGameObject(touch.fingerId);
    }
    engine::Log::Debug(kLabel, "Area Blocked :", area.x, area.y, area.width, area.height, " WorldToPoint :", q.x, q.y);
    if (overUI || !inside) {
        engine::Log::Debug(kLabel, "[S_PEN_DEBUG] DontAllowInteraction blocking input - WorldPos:", world.x, world.y,
                           "ScreenPos:", q.x, q.y, "InCameraRect:", inside, "PointerOverUI:", overUI);
        return true;
    }
    return false;
}

void ScreenCameraController::LateUpdate() {
    if (!engine::EventSystem::current() || !isinitdone || !allowInput || !Config())
        return;
    // HandleTouches runs first in each frame that passes the guard, with or without touches,
    // because it also refreshes UsingPen and empties the tracked list. The release frame is let
    // through to the mouse as well, or HandleMouse could not end its line.
    if (!HandleTouches() && (KeyboardNavigationController::isKeyBoardNavigation || engine::Input::GetMouseButton(0) ||
                             engine::Input::GetMouseButtonUp(0))) {
        if (GameUIController* controller = GameUIController::Instance.get())
            controller->UsingPen = false;
        HandleMouse();
    }
}

bool ScreenCameraController::IsTracked(int id) const {
    return std::find(TouchIdList.begin(), TouchIdList.end(), id) != TouchIdList.end();
}

// An id that is not listed changes nothing, so the lift of a second finger does not release the
// owner.
void ScreenCameraController::Untrack(int id) {
    TouchIdList.erase(std::remove(TouchIdList.begin(), TouchIdList.end(), id), TouchIdList.end());
}

bool ScreenCameraController::HandleTouches() {
    const std::vector<engine::Touch> touches = engine::Input::touches();
    GameUIController* controller = GameUIController::Instance.get();
    if (controller) {
        // One touch of radius 0 among several is enough: radii 12 and 0 give true, an empty list
        // gives false.
        controller->UsingPen =
            std::any_of(touches.begin(), touches.end(), [](const engine::Touch& touch) { return touch.radius == 0; });
    }
    // With no finger on the screen none can own a stroke, so an owner whose end never arrived is
    // dropped here.
    if (touches.empty())
        ClearTouchList();
    // False lets LateUpdate go on to the mouse. Keyboard navigation takes that way even while
    // fingers are down.
    if (KeyboardNavigationController::isKeyBoardNavigation || touches.empty())
        return false;
    const std::string mode = controller ? controller->CurrentModeType : std::string();
    for (const engine::Touch& touch : touches)
        HandleTouch(touch, mode);
    return true;
}

void ScreenCameraController::HandleTouch(const engine::Touch& touch, const std::string& mode) {
    Pinselo::Tools::LineConfig& config = *Config();
    const int id = touch.fingerId;
    const engine::Vector2 s = touch.position;
    const engine::Vector2 w = GetWorldPosition(s);
    // In these two modes Began also looks at what lies under the finger; in the others the mode
    // and the help hand decide.
    const bool sheet = mode == "BlankSheet" || mode == "GlowMode";
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // While one finger is tracked, a second is not recorded, and once beginpassed is set
            // its moves stop at the IsTracked test.
            if (!TouchIdList.empty())
                break;
            if (!sheet) {
                // Recorded before the delayed start is scheduled: CallBeginLineAfterDelay takes an
                // untracked id to mean that the finger has lifted.
                TouchIdList.push_back(id);
                engine::GameObject* hand = HelpHand();
                if (mode == "WaterWow" && hand) {
                    hand->SetActive(false);
                    StartCoroutine(CallBeginLineAfterDelay(w, s, id));
                } else if (mode == "WaterWow" || mode == "TapToFill" || mode == "ColorsByNumbers") {
                    engine::Log::Debug(kLabel, "[S_PEN_DEBUG] Calling BeginLine for mode:", mode, "Finger:", id,
                                       "Position:", s.x, s.y);
                    // A mode outside these three, such as "FillColors", gets its id recorded and
                    // nothing more; its line begins at the first move.
                    BeginLine(config, id, w, s, true);
                }
            } else {
                engine::GameObject* hit = ReturnPatternClickedObject(s);
                TouchIdList.push_back(id);
                engine::GameObject* hand = HelpHand();
                if (hand && hit) {
                    hand->SetActive(false);
                    StartCoroutine(CallBeginLineAfterDelay(w, s, id));
                    // Tells the first move in "BlankSheet" that a start is already on its way, so
                    // that it does not begin a line of its own.
                    BeginLineCalled = true;
                } else if (mode == "GlowMode") {
                    BeginLine(config, id, w, s, true);
                }
            }
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            engine::Log::Debug(kLabel, "[S_PEN_DEBUG] Touch MOVED/STATIONARY - Phase:", PhaseName(touch.phase),
                               "BeginPassed:", beginpassed);
            // Holds from the second move or stationary frame of a touch onwards. The first one
            // raises the flag further down.
            if (beginpassed) {
                if (!IsTracked(id))
                    break;
                if (!GameUIController::wasForceFullyEnded) {
                    engine::Log::Debug(kLabel, "[S_PEN_DEBUG] Calling ContinueLine (other modes) - Finger:", id,
                                       "Position:", s.x, s.y);
                    ContinueLine(id, w, s, true);
                } else {
                    // A stroke that was cut off starts again where the finger is.
                    BeginLine(config, id, w, s, false);
                    // Lowered once the line has restarted, so the next move extends it instead of
                    // beginning yet another.
                    GameUIController::wasForceFullyEnded = false;
                }
                break;
            }
            beginpassed = true;
            // In the other modes the line was begun or scheduled at touch-down, so the first move
            // does no more than raise the flag.
            if (mode != "BlankSheet" && mode != "FillColors")
                break;
            if (BeginLineCalled && mode == "BlankSheet") {
                BeginLineCalled = false;
                if (!IsTracked(id))
                    break;
                if (GameUIController::wasForceFullyEnded) {
                    BeginLine(config, id, w, s, true);
                    GameUIController::wasForceFullyEnded = false;
                } else {
                    engine::Log::Debug(kLabel, "[S_PEN_DEBUG] Calling ContinueLine (BlankSheet/GlowMode) - Finger:", id,
                                       "Position:", s.x, s.y);
                    ContinueLine(id, w, s, true);
                }
            } else {
                // Reached by "FillColors", and by "BlankSheet" when no start was scheduled:
                // nothing began at touch-down, so the line begins here.
                BeginLine(config, id, w, s, true);
            }
            break;
        case engine::TouchPhase::Ended:
            if (GameUIController* controller = GameUIController::Instance.get())
                controller->UsingPen = false;
            Untrack(id);
            EndLine(id, w, false);
            beginpassed = false;
            break;
        case engine::TouchPhase::Canceled:
            // Differs from a normal lift in passing true to EndLine and in leaving UsingPen for
            // the next HandleTouches to work out.
            Untrack(id);
            EndLine(id, w, true);
            beginpassed = false;
            break;
    }
}

void ScreenCameraController::HandleMouse() {
    Pinselo::Tools::LineConfig& config = *Config();
    const engine::Vector2 mouse = engine::Input::mousePosition().xy();
    engine::GameObject* hit = ReturnPatternClickedObject(mouse);
    const engine::Vector2 w = GetWorldPosition(mouse);
    worldPosition = {w.x, w.y, 0};
    const std::string mode = GameUIController::Instance ? GameUIController::Instance->CurrentModeType : std::string();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (hit)
            engine::Log::Debug(kLabel, "Name==" + hit->name());
        // A press on anything but the drawing surface begins no line.
        if (hit && hit->name() == kSurfaceName) {
            engine::GameObject* hand = HelpHand();
            if ((mode == "BlankSheet" || mode == "GlowMode" || mode == "WaterWow") && hand) {
                hand->SetActive(false);
                // No finger id is passed, so the coroutine checks the mouse button instead of the
                // tracked list.
                StartCoroutine(CallBeginLineAfterDelay(w, mouse, std::nullopt));
            } else {
                BeginLine(config, 0, w, mouse, true);
            }
        }
    } else if (engine::Input::GetMouseButton(0)) {
        // Sits in the else branch because the button also reads as held in the frame of the press,
        // which must not both begin and extend.
        if (!GameUIController::wasForceFullyEnded) {
            ContinueLine(0, w, mouse, true);
        } else {
            BeginLine(config, 0, w, mouse, true);
            GameUIController::wasForceFullyEnded = false;
        }
    }
    // Tested apart from the chain above, so a press and a release that fall in the same frame
    // still end the line.
    if (engine::Input::GetMouseButtonUp(0))
        EndLine(0, w, false);
}

engine::Routine ScreenCameraController::CallBeginLineAfterDelay(engine::Vector2 world, engine::Vector2 screen,
                                                                std::optional<int> finger) {
    // The canvas and the configuration are looked up after this wait, since either may be gone 0.2
    // s later. The two positions are those of the press, so the line begins where the finger
    // landed even if it has moved since.
    co_await engine::WaitForSeconds(0.2f);
    if (CanvasController* canvas = Canvas.get())
        canvas->ClearCanvs();
    Pinselo::Tools::LineConfig* config = Config();
    if (!config)
        co_return;
    const int line = finger.value_or(0);
    BeginLine(*config, line, world, screen, true);
    // A finger already lifted has had its end: the stroke ends here too, or the next one would carry on from it.
    const bool lifted = finger ? !IsTracked(*finger) : !engine::Input::GetMouseButton(0);
    if (lifted)
        EndLine(line, world, false);
}
