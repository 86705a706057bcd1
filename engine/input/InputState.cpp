/*
 * Feed calls only queue events in pending_; Update, hooked to BeginFrame, turns them into two
 * parallel views: the legacy key, button and text fields, and the mouse, pen, touch screen and
 * pointer structs. It wipes the per-frame flags, replays events held back last frame ahead of the
 * new ones through Apply, then derives the simulated mouse, touch lists and pointer before the
 * actions run. Apply holds back a release that arrives in the same frame as its press, so a quick
 * tap is visible for a frame. Between updates, readers see the state the last Update left.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"

namespace engine {

InputState* InputState::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<InputState>() : nullptr;
}
namespace {

// Shares the pressedThisFrame_ set with keys (positive codes) and mouse buttons (-1 to -3), so it
// has to stay outside both ranges.
constexpr int kPenTipKey = -100;

// Maps buttons 0, 1, 2 to -1, -2, -3, because key codes stored in the same set start at 1.
int MouseKey(int button) {
    return -1 - button;
}

}  // namespace

InputState::InputState(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = runtime_.AddHook(FramePhase::BeginFrame, [this] { Update(); });
    // These two are stored by name only. Update walks actions_, which AddAction does not fill, so
    // they are not evaluated until they are registered.
    AddAction(std::make_unique<InputAction>("ZoomMove", InputActionType::Value, "<Pointer>/delta"));
    AddAction(std::make_unique<InputAction>("ScrollWheel", InputActionType::Value, "<Mouse>/scroll"));
}

InputState::~InputState() {
    runtime_.RemoveHook(hook_);
    // Registered actions are not owned here and may outlive this object; detaching clears their
    // pointer back to it.
    for (InputAction* a : actions_)
        a->Detach();
    actions_.clear();
}

// --- feeding ---------------------------------------------------------------------------------------

void InputState::FeedKey(KeyCode key, bool down) {
    Event_ e{Event_::Kind::Key};
    e.key = key;
    e.down = down;
    pending_.push_back(std::move(e));
}

void InputState::FeedText(std::string text) {
    Event_ e{Event_::Kind::Text};
    e.text = std::move(text);
    pending_.push_back(std::move(e));
}

void InputState::FeedMouseMove(Vector2 position) {
    Event_ e{Event_::Kind::MouseMove};
    e.position = position;
    pending_.push_back(std::move(e));
}

void InputState::FeedMouseButton(int button, bool down) {
    // Apply uses the button number as an index into three-element arrays without a check of its
    // own, so other buttons are dropped here.
    if (button < 0 || button > 2)
        return;
    Event_ e{Event_::Kind::MouseButton};
    e.id = button;
    e.down = down;
    pending_.push_back(std::move(e));
}

void InputState::FeedScroll(Vector2 delta) {
    Event_ e{Event_::Kind::Scroll};
    e.position = delta;
    pending_.push_back(std::move(e));
}

void InputState::FeedTouch(int fingerId, TouchPhase phase, Vector2 position, float radius, float pressure,
                           TouchType type) {
    Event_ e{Event_::Kind::Touch};
    e.id = fingerId;
    e.phase = phase;
    e.position = position;
    e.radius = type == TouchType::Stylus ? 0 : radius;
    e.pressure = pressure;
    e.touchType = type;
    pending_.push_back(std::move(e));
}

void InputState::FeedPen(Vector2 position, float pressure, Vector2 tilt, bool tipDown, bool inRange) {
    Event_ e{Event_::Kind::Pen};
    e.position = position;
    // Keeps pressure within 0..1 whatever scale the front end reports: 1.3 is stored as 1.
    e.pressure = std::clamp(pressure, 0.0f, 1.0f);
    e.tilt = tilt;
    e.down = tipDown;
    e.inRange = inRange;
    pending_.push_back(std::move(e));
}

void InputState::FeedDeviceChange(const InputDeviceInfo& device, InputDeviceChange change) {
    Event_ e{Event_::Kind::Device};
    e.device = device;
    e.change = change;
    pending_.push_back(std::move(e));
}

// --- the frame's update ----------------------------------------------------------------------------

void InputState::SetButton(ButtonControl& b, bool down) {
    if (down && !b.isPressed) {
        b.isPressed = true;
        b.wasPressedThisFrame = true;
    } else if (!down && b.isPressed) {
        b.isPressed = false;
        b.wasReleasedThisFrame = true;
    }
}

void InputState::ClearFrame(ButtonControl& b) {
    b.wasPressedThisFrame = b.wasReleasedThisFrame = false;
}

void InputState::Notify(InputDeviceKind kind, const char* name, InputDeviceChange change) {
    // The id is derived from the kind, starting at 1: Mouse gives 1, Touchscreen 3, Pen 4.
    InputDeviceInfo info{kind, name, static_cast<int>(kind) + 1};
    Guarded("onDeviceChange", name, [&] { onDeviceChange.Invoke(info, change); });
}

// The order matters: old flags are cleared before events are applied, and the simulated mouse,
// touch lists and pointer are derived before actions and listeners read them.
void InputState::Update() {
    const double now = runtime_.clock().realtimeSinceStartup;
    ++updates_;
    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    pressedThisFrame_.clear();
    text_.clear();
    scroll_ = {};
    mouse_.delta = mouse_.scroll = {};
    ClearFrame(mouse_.leftButton);
    ClearFrame(mouse_.rightButton);
    ClearFrame(mouse_.middleButton);
    pen_.delta = {};
    ClearFrame(pen_.tip);
    // A touch that ended last frame has now been visible with its final phase for one frame and is
    // erased. This has to precede Apply, so that a held-back Began for the same finger finds no
    // old record. Surviving touches become Stationary until an event moves them.
    for (auto it = touches_.begin(); it != touches_.end();) {
        TouchPhase p = it->second.touch.phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            it = touches_.erase(it);
            continue;
        }
        it->second.touch.phase = TouchPhase::Stationary;
        it->second.touch.deltaPosition = {};
        it->second.beganThisFrame = false;
        ++it;
    }

    // Held-back events are older than anything in pending_, so they go first; a delayed release is
    // then applied before a new press of the same key.
    std::vector<Event_> events = std::move(deferred_);
    deferred_.clear();
    for (auto& e : pending_)
        events.push_back(std::move(e));
    // Emptied before Apply runs, because Apply can raise device notices. Whatever a listener feeds
    // from there waits for the next frame instead of changing the list being walked.
    pending_.clear();
    std::vector<Event_> later;
    for (const Event_& e : events)
        Apply(e, later, now);
    deferred_ = std::move(later);

    // Touches in the order the fingers went down.
    std::vector<const TouchRecord*> ordered;
    for (auto& [id, record] : touches_)
        ordered.push_back(&record);
    // The map is sorted by finger id, which says nothing about age; order is a running counter
    // given at touch down.
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->order < b->order; });

    // The first finger drives legacy mouse button 0.
    if (simulateMouse_) {
        // Only a finger that went down in this frame can take over the mouse. One already resting
        // on the screen when the previous driver lifts does not become button 0.
        if (simulatedFinger_ < 0)
            for (const TouchRecord* r : ordered)
                if (r->beganThisFrame) {
                    simulatedFinger_ = r->touch.fingerId;
                    // If the real left button is already held, the finger moves the legacy
                    // position but raises no second down flag.
                    if (!mouseHeld_[0]) {
                        mouseHeld_[0] = true;
                        mouseDown_[0] = true;
                    }
                    break;
                }
        if (simulatedFinger_ >= 0) {
            auto it = touches_.find(simulatedFinger_);
            if (it == touches_.end()) {
                simulatedFinger_ = -1;
            } else {
                // Also done in the frame the touch ends, so code that reacts to the button going
                // up reads the position of the release.
                legacyMouse_ = it->second.touch.position;
                TouchPhase p = it->second.touch.phase;
                if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
                    if (mouseHeld_[0]) {
                        mouseHeld_[0] = false;
                        mouseUp_[0] = true;
                    }
                    simulatedFinger_ = -1;
                }
            }
        }
    }

    // With multi-touch off the loop stops after the oldest touch. The touch screen slots below are
    // filled from the full list regardless of that switch.
    visibleTouches_.clear();
    for (const TouchRecord* r : ordered) {
        visibleTouches_.push_back(r->touch);
        if (!multiTouch_)
            break;
    }

    // Resetting every slot first leaves the unused ones with touchId 0, which marks them free.
    touchscreen_.touches.fill(TouchControl{});
    for (size_t i = 0; i < ordered.size() && i < Touchscreen::kSlots; ++i) {
        const TouchRecord& r = *ordered[i];
        TouchControl& slot = touchscreen_.touches[i];
        bool over = r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
        // Shifted by one because finger ids may start at 0 while 0 means a free slot: finger 0
        // becomes touchId 1.
        slot.touchId = r.touch.fingerId + 1;
        slot.press.isPressed = !over;
        slot.press.wasPressedThisFrame = r.beganThisFrame;
        slot.press.wasReleasedThisFrame = over;
        slot.position = r.touch.position;
        slot.delta = r.touch.deltaPosition;
        slot.startPosition = r.touch.rawPosition;
        slot.phase = r.touch.phase;
        slot.radius = r.touch.radius;
        slot.pressure = r.touch.pressure;
    }
    // Slot 0 holds the oldest touch still recorded, so once the first finger's record is erased,
    // the next oldest takes its place.
    touchscreen_.primaryTouch = touchscreen_.touches[0];

    // The pointer follows the device used last.
    if (pointer_.deviceName == "Pen" && hasPen_) {
        pointer_.position = pen_.position;
        pointer_.delta = pen_.delta;
        pointer_.press = pen_.tip;
    } else if (pointer_.deviceName == "Touchscreen" && hasTouchscreen_) {
        pointer_.position = touchscreen_.primaryTouch.position;
        pointer_.delta = touchscreen_.primaryTouch.delta;
        pointer_.press = touchscreen_.primaryTouch.press;
    } else {
        pointer_.position = mouse_.position;
        pointer_.delta = mouse_.delta;
        pointer_.press = mouse_.leftButton;
    }

    // Callbacks may register or unregister actions, which would invalidate iterators into
    // actions_. The loop walks a copy and looks each pointer up in the live list before touching
    // it, so an action unregistered by an earlier callback is skipped. One registered meanwhile is
    // first evaluated next frame.
    std::vector<InputAction*> actions = actions_;
    for (InputAction* a : actions)
        if (std::find(actions_.begin(), actions_.end(), a) != actions_.end())
            Guarded("InputAction", a->name(), [&] { a->Evaluate(*this, now); });
    Guarded("onAfterUpdate", "input", [&] { onAfterUpdate.Invoke(); });
}

// Applies one event to the state. What cannot take effect this frame is appended to deferred,
// which Update replays first in the next frame.
void InputState::Apply(const Event_& e, std::vector<Event_>& deferred, double now) {
    switch (e.kind) {
        case Event_::Kind::Key: {
            int k = static_cast<int>(e.key);
            // held_, down_ and up_ are indexed by the code, so anything outside 1 to kKeyCodeCount
            // - 1 is ignored.
            if (k <= 0 || k >= kKeyCodeCount)
                return;
            if (e.down) {
                // Repeated downs for a held key do nothing, so down_ is set once per press.
                if (!held_[k]) {
                    held_[k] = down_[k] = true;
                    pressedThisFrame_.insert(k);
                }
            } else if (pressedThisFrame_.count(k)) {
                // Down and up fed between two updates give held and down in the first frame, then
                // up in the second.
                deferred.push_back(e);  // a press is held for at least one frame
            } else if (held_[k]) {
                held_[k] = false;
                up_[k] = true;
            }
            return;
        }
        case Event_::Kind::Text:
            text_ += e.text;
            return;
        case Event_::Kind::MouseMove:
            if (!hasMouse_) {
                hasMouse_ = true;
                Notify(InputDeviceKind::Mouse, "Mouse", InputDeviceChange::Added);
            }
            // Adds up all moves of the frame: from x = 10 to 13 and then 18 gives 3 + 5 = 8.
            mouse_.delta += e.position - mouse_.position;
            mouse_.position = e.position;
            // While a finger drives the legacy mouse, real moves update only the action layer's
            // mouse, so the two do not fight over the position.
            if (simulatedFinger_ < 0)
                legacyMouse_ = e.position;
            pointer_.deviceName = "Mouse";
            return;
        case Event_::Kind::MouseButton: {
            int b = e.id;
            ButtonControl* control = b == 0 ? &mouse_.leftButton : b == 1 ? &mouse_.rightButton : &mouse_.middleButton;
            hasMouse_ = true;
            pointer_.deviceName = "Mouse";
            if (e.down) {
                if (!mouseHeld_[b]) {
                    mouseHeld_[b] = mouseDown_[b] = true;
                    pressedThisFrame_.insert(MouseKey(b));
                }
                // Called even when mouseHeld_ was already set: a simulated finger can hold legacy
                // button 0 while this control is still up, so the two states are tracked
                // separately.
                SetButton(*control, true);
            } else if (pressedThisFrame_.count(MouseKey(b))) {
                deferred.push_back(e);
            } else {
                if (mouseHeld_[b]) {
                    mouseHeld_[b] = false;
                    mouseUp_[b] = true;
                }
                SetButton(*control, false);
            }
            return;
        }
        case Event_::Kind::Scroll:
            hasMouse_ = true;
            scroll_ += e.position;
            mouse_.scroll += e.position;
            return;
        case Event_::Kind::Touch: {
            if (!hasTouchscreen_) {
                hasTouchscreen_ = true;
                Notify(InputDeviceKind::Touchscreen, "Touchscreen", InputDeviceChange::Added);
            }
            pointer_.deviceName = "Touchscreen";
            auto it = touches_.find(e.id);
            // A record whose touch ended in this frame is still in the map, so finding it is not
            // enough to call the finger down.
            bool live = it != touches_.end() && it->second.touch.phase != TouchPhase::Ended &&
                        it->second.touch.phase != TouchPhase::Canceled;
            // A Moved or Stationary event for a finger that is not down counts as a touch down, so
            // a stream that lacks its Began still yields a touch.
            if (e.phase == TouchPhase::Began || (e.phase == TouchPhase::Moved && !live) ||
                (e.phase == TouchPhase::Stationary && !live)) {
                if (live) {
                    // A second Began for a finger already down is handled as a move. The nested
                    // call goes no deeper, since a Moved event for a live touch skips this branch.
                    Event_ moved = e;
                    moved.phase = TouchPhase::Moved;
                    Apply(moved, deferred, now);
                    return;
                }
                if (it != touches_.end()) {  // ended this frame: the new touch starts next frame
                    deferred.push_back(e);
                    return;
                }
                TouchRecord r;
                r.touch.fingerId = e.id;
                r.touch.phase = TouchPhase::Began;
                r.touch.position = r.touch.rawPosition = e.position;
                r.touch.radius = e.radius;
                r.touch.pressure = e.pressure;
                r.touch.type = e.touchType;
                r.beganThisFrame = true;
                r.lastMove = now;
                r.order = touchOrder_++;
                touches_[e.id] = r;
                return;
            }
            // An end or cancel for a finger that is not down has nothing to act on.
            if (!live)
                return;
            TouchRecord& r = it->second;
            if ((e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) && r.beganThisFrame) {
                deferred.push_back(e);  // every touch is seen as Began for one frame
                return;
            }
            // Takes the difference before the position is overwritten and adds it up over the
            // frame's events. rawPosition is left alone and keeps the point of touch down.
            r.touch.deltaPosition += e.position - r.touch.position;
            r.touch.position = e.position;
            r.touch.radius = e.radius;
            r.touch.pressure = e.pressure;
            if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                r.touch.phase = e.phase;
            } else if (!r.beganThisFrame) {
                // Skipped in the frame the touch began: movement then changes position and delta,
                // but the phase stays Began.
                r.touch.phase = TouchPhase::Moved;
                r.touch.deltaTime = static_cast<float>(now - r.lastMove);
                r.lastMove = now;
            }
            return;
        }
        case Event_::Kind::Pen:
            if (!hasPen_) {
                hasPen_ = true;
                Notify(InputDeviceKind::Pen, "Pen", InputDeviceChange::Added);
            }
            pointer_.deviceName = "Pen";
            pen_.delta += e.position - pen_.position;
            pen_.position = e.position;
            pen_.pressure = e.pressure;
            pen_.tilt = e.tilt;
            pen_.inRange = e.inRange;
            if (e.down) {
                // Tested before SetButton, which sets isPressed; afterwards a new press could not
                // be told from a held tip.
                if (!pen_.tip.isPressed)
                    pressedThisFrame_.insert(kPenTipKey);
                SetButton(pen_.tip, true);
            } else if (pen_.tip.isPressed && pressedThisFrame_.count(kPenTipKey)) {
                Event_ release = e;
                deferred.push_back(release);
            } else {
                SetButton(pen_.tip, false);
            }
            return;
        case Event_::Kind::Device:
            if (e.device.kind == InputDeviceKind::Pen) {
                // After either change pen() returns null, until a new pen sample or another kind
                // of pen device change sets the flag again.
                bool gone = e.change == InputDeviceChange::Removed || e.change == InputDeviceChange::Disconnected;
                hasPen_ = !gone;
            }
            Guarded("onDeviceChange", e.device.name, [&] { onDeviceChange.Invoke(e.device, e.change); });
            return;
    }
}

// --- legacy reading --------------------------------------------------------------------------------

bool InputState::GetKey(KeyCode key) const {
    // Mouse buttons also have key codes, but their state lives in the mouse arrays. Mouse1, for
    // example, is answered as button 1. GetKeyDown and GetKeyUp do the same.
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButton(k - static_cast<int>(KeyCode::Mouse0));
    return k > 0 && k < kKeyCodeCount && held_[k];
}

bool InputState::GetKeyDown(KeyCode key) const {
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButtonDown(k - static_cast<int>(KeyCode::Mouse0));
    return k > 0 && k < kKeyCodeCount && down_[k];
}

bool InputState::GetKeyUp(KeyCode key) const {
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButtonUp(k - static_cast<int>(KeyCode::Mouse0));
    return k > 0 && k < kKeyCodeCount && up_[k];
}

bool InputState::anyKey() const {
    // mouseHeld_ includes the simulated button, so a finger on the screen counts as a key while
    // mouse simulation is on.
    return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; }) ||
           std::any_of(mouseHeld_.begin(), mouseHeld_.end(), [](bool b) { return b; });
}

bool InputState::anyKeyDown() const {
    return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; }) ||
           std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && mouseHeld_[button];
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && mouseDown_[button];
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && mouseUp_[button];
}

// Clears only the legacy view; touches and the device structs keep their state. A key still
// physically held reads as up until another down is fed, and its later release sets no up flag
// because held_ is already false.
void InputState::ResetInputAxes() {
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    mouseHeld_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
}

// --- actions ---------------------------------------------------------------------------------------

InputAction* InputState::FindAction(const std::string& name) {
    for (auto& a : ownedActions_)
        if (a->name() == name)
            return a.get();
    return nullptr;
}

void InputState::AddAction(std::unique_ptr<InputAction> action) {
    if (action)
        ownedActions_.push_back(std::move(action));
}

void InputState::RegisterAction(InputAction* action) {
    // Without this test an action registered twice would be evaluated twice per update.
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end())
        actions_.push_back(action);
}

void InputState::UnregisterAction(InputAction* action) {
    // Does nothing when the action is not registered, and may be called from a callback during
    // Update, which walks a copy.
    std::erase(actions_, action);
}

}  // namespace engine
