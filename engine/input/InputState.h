// The input of the running game, polled once a frame: front ends (the SDL window, the headless script)
// feed device events at any time; at the start of each frame they are applied in order, the per-frame
// flags (went down, went up) are set, touch phases advance, enabled actions are evaluated and the
// after-update notice is raised. Game code reads it through Input (legacy accessors) and InputSystem
// (devices and actions). One per runtime, as a runtime service.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputDevices.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputAction;
class Runtime;

class InputState {
  public:
    explicit InputState(Runtime& runtime);
    ~InputState();
    // The running game's input state; nullptr when no runtime exists.
    static InputState* Current();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // --- feeding (positions in screen pixels, origin bottom left) -----------------------------------
    void FeedKey(KeyCode key, bool down);
    void FeedText(std::string text);
    void FeedMouseMove(Vector2 position);
    // button 0 left, 1 right, 2 middle
    void FeedMouseButton(int button, bool down);
    void FeedScroll(Vector2 delta);
    // phase Began, Moved (Stationary is derived), Ended or Canceled. A pen touch is fed with radius 0.
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position, float radius = 10, float pressure = 1,
                   TouchType type = TouchType::Direct);
    // A pen sample: where it is, how hard it presses (0..1), its tilt and whether the tip touches.
    void FeedPen(Vector2 position, float pressure, Vector2 tilt, bool tipDown, bool inRange = true);
    void FeedDeviceChange(const InputDeviceInfo& device, InputDeviceChange change);
    // Applies what was fed since the last frame (the runtime's BeginFrame phase calls this).
    void Update();

    // --- legacy reading -----------------------------------------------------------------------------
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    const std::string& inputString() const { return text_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return legacyMouse_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    // Touches of this frame (only the first finger while multi-touch is off).
    const std::vector<Touch>& touches() const { return visibleTouches_; }
    bool multiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    // While on (the default), the first finger also acts as mouse button 0 at its position.
    bool simulateMouseWithTouches() const { return simulateMouse_; }
    void SetSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }
    void ResetInputAxes();

    // --- action layer -------------------------------------------------------------------------------
    const Mouse* mouse() const { return hasMouse_ ? &mouse_ : nullptr; }
    const Pen* pen() const { return hasPen_ ? &pen_ : nullptr; }
    const Touchscreen* touchscreen() const { return hasTouchscreen_ ? &touchscreen_ : nullptr; }
    const Pointer* pointer() const { return &pointer_; }
    Event<> onAfterUpdate;
    Event<const InputDeviceInfo&, InputDeviceChange> onDeviceChange;
    // Application actions by name: "ZoomMove" (pointer delta) and "ScrollWheel" (mouse scroll) exist.
    InputAction* FindAction(const std::string& name);
    void AddAction(std::unique_ptr<InputAction> action);
    void RegisterAction(InputAction* action);
    void UnregisterAction(InputAction* action);
    double pollingFrequency = 60;
    bool enhancedTouch = false;
    long long updates() const { return updates_; }

  private:
    struct Event_ {
        enum class Kind { Key, Text, MouseMove, MouseButton, Scroll, Touch, Pen, Device } kind;
        KeyCode key = KeyCode::None;
        bool down = false;
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        TouchType touchType = TouchType::Direct;
        Vector2 position, tilt;
        float radius = 0, pressure = 0;
        bool inRange = false;
        std::string text;
        InputDeviceInfo device;
        InputDeviceChange change = InputDeviceChange::Added;
    };
    struct TouchRecord {
        Touch touch;
        bool beganThisFrame = false;
        double lastMove = 0;
        long long order = 0;
    };

    void Apply(const Event_& e, std::vector<Event_>& deferred, double now);
    static void SetButton(ButtonControl& b, bool down);
    static void ClearFrame(ButtonControl& b);
    void Notify(InputDeviceKind kind, const char* name, InputDeviceChange change);

    Runtime& runtime_;
    int hook_ = 0;
    std::vector<Event_> pending_;
    std::vector<Event_> deferred_;
    std::array<bool, kKeyCodeCount> held_{}, down_{}, up_{};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::set<int> pressedThisFrame_;  // keys and (negative, -1 - button) mouse buttons
    std::string text_;
    Vector2 legacyMouse_, scroll_;
    std::map<int, TouchRecord> touches_;
    std::vector<Touch> visibleTouches_;
    long long touchOrder_ = 0;
    bool multiTouch_ = true;
    bool simulateMouse_ = true;
    int simulatedFinger_ = -1;
    Mouse mouse_;
    Pen pen_;
    Touchscreen touchscreen_;
    Pointer pointer_;
    bool hasMouse_ = false, hasPen_ = false, hasTouchscreen_ = false;
    std::vector<InputAction*> actions_;
    std::vector<std::unique_ptr<InputAction>> ownedActions_;
    long long updates_ = 0;
};

}  // namespace engine
