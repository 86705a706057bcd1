/*
 * Turns device readings into started, performed and canceled events for one action. Enable
 * registers the action with the runtime's InputState. Each Evaluate then takes one Reading from
 * the bindings and compares it with what the previous call left in wasPressed_ or valueActive_,
 * and Raise sends an event for the change. Actions with a press-like or tap binding follow the
 * button path, and others follow the value path.
 */
#include "engine/input/InputAction.h"

#include <cstdlib>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

bool IsPressPath(const std::string& path) {
    return path.ends_with("/press") || path.ends_with("Button") || path.ends_with("/tip");
}

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, std::string binding, std::string interactions)
    : name_(std::move(name)), type_(type) {
    if (!binding.empty())
        AddBinding(std::move(binding), std::move(interactions));
}

// The input state was handed a raw pointer to this action, so it must be unregistered before the
// object goes away.
InputAction::~InputAction() {
    Disable();
}

void InputAction::AddBinding(std::string path, std::string interactions) {
    Binding b;
    b.path = std::move(path);
    if (auto at = interactions.find("tap"); at != std::string::npos) {
        b.tap = true;
        // The 9 is the length of "duration=". strtod stops at the first character that is not part
        // of the number, so "tap(duration=0.3)" gives 0.3. Without a duration the binding keeps
        // its initial one.
        if (auto d = interactions.find("duration=", at); d != std::string::npos)
            b.tapDuration = std::strtod(interactions.c_str() + d + 9, nullptr);
    }
    bindings_.push_back(std::move(b));
}

void InputAction::Enable() {
    if (state_)
        return;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Log::Warning("InputAction", name_, "cannot be enabled without a running runtime");
        return;
    }
    state_ = &runtime->Service<InputState>();
    state_->RegisterAction(this);
    phase_ = InputActionPhase::Waiting;
    // Forgets any press from before a Disable, so a button already held at this point counts as a
    // new press and raises started.
    wasPressed_ = valueActive_ = tapCanceled_ = false;
}

// Raises no canceled event, even in the middle of a press. Clearing state_ makes a second call, or
// the destructor's, do nothing.
void InputAction::Disable() {
    if (!state_)
        return;
    state_->UnregisterAction(this);
    state_ = nullptr;
    phase_ = InputActionPhase::Disabled;
}

// Bindings are tried in the order they were added, and the first active one wins. A path that is
// unknown or whose device is absent is skipped.
InputAction::Reading InputAction::Read(const InputState& input) const {
    Reading none;
    for (const Binding& b : bindings_) {
        Reading r;
        r.path = b.path;
        const std::string& p = b.path;
        // A button also yields a value, (1, 0) while pressed and (0, 0) otherwise, so handlers can
        // read either kind of control alike.
        auto button = [&](const ButtonControl& c, const char* device) {
            r.pressed = c.isPressed;
            r.value = {c.isPressed ? 1.0f : 0.0f, 0};
            r.device = device;
        };
        auto value = [&](Vector2 v, const char* device) {
            r.value = v;
            r.device = device;
        };
        const Mouse* mouse = input.mouse();
        const Pen* pen = input.pen();
        const Touchscreen* touch = input.touchscreen();
        const Pointer* pointer = input.pointer();
        if (p == "<Mouse>/leftButton" && mouse)
            button(mouse->leftButton, "Mouse");
        else if (p == "<Mouse>/rightButton" && mouse)
            button(mouse->rightButton, "Mouse");
        else if (p == "<Mouse>/position" && mouse)
            value(mouse->position, "Mouse");
        else if (p == "<Mouse>/delta" && mouse)
            value(mouse->delta, "Mouse");
        else if (p == "<Mouse>/scroll" && mouse)
            value(mouse->scroll, "Mouse");
        else if ((p == "<Pen>/press" || p == "<Pen>/tip") && pen)
            button(pen->tip, "Pen");
        else if (p == "<Pen>/position" && pen)
            value(pen->position, "Pen");
        else if (p == "<Pen>/delta" && pen)
            value(pen->delta, "Pen");
        else if (p == "<Pen>/pressure" && pen)
            value({pen->pressure, 0}, "Pen");
        else if (p == "<Touchscreen>/primaryTouch/press" && touch)
            button(touch->primaryTouch.press, "Touchscreen");
        else if (p == "<Touchscreen>/primaryTouch/position" && touch)
            value(touch->primaryTouch.position, "Touchscreen");
        else if (p == "<Touchscreen>/primaryTouch/delta" && touch)
            value(touch->primaryTouch.delta, "Touchscreen");
        else if (p == "<Pointer>/press")
            button(pointer->press, pointer->deviceName.c_str());
        else if (p == "<Pointer>/position")
            value(pointer->position, pointer->deviceName.c_str());
        else if (p == "<Pointer>/delta")
            value(pointer->delta, pointer->deviceName.c_str());
        else
            continue;
        // A zero vector counts as no input, the same test Evaluate applies to value actions.
        if (r.pressed || r.value.sqrMagnitude() > 0)
            return r;
        // Remembers the first binding that resolved, so an idle reading still names a path and
        // device.
        if (none.path.empty())
            none = r;
    }
    none.pressed = false;
    none.value = {};
    return none;
}

void InputAction::Raise(Event<const CallbackContext&>& event, InputActionPhase phase, const Reading& r, double now,
                        bool tap) {
    // The phase is set before the handlers run, so they see the action already in its new phase.
    phase_ = phase;
    CallbackContext c;
    c.action = this;
    c.phase = phase;
    c.value = r.value;
    c.interaction = tap ? "Tap" : "";
    c.controlPath = r.path;
    c.deviceName = r.device;
    c.time = now;
    // For a tap, startTime is the moment of the press: pressed at 2.0 and released at 2.1 gives
    // startTime 2.0 and time 2.1. Other events carry the same value in both.
    c.startTime = tap ? pressTime_ : now;
    Guarded("InputAction", name_, [&] { event.Invoke(c); });
}

void InputAction::Evaluate(const InputState& input, double now) {
    Reading r = Read(input);
    bool buttonLike = type_ == InputActionType::Button;
    // One press-like path or tap binding puts the whole action on the button path, whatever its
    // declared type.
    for (const Binding& b : bindings_)
        buttonLike = buttonLike || IsPressPath(b.path) || b.tap;
    if (buttonLike) {
        const Binding* binding = nullptr;
        for (const Binding& b : bindings_)
            if (b.path == r.path)
                binding = &b;
        bool tap = false;
        double duration = 0.2;
        for (const Binding& b : bindings_)
            if (b.tap) {
                tap = true;
                duration = b.tapDuration;
            }
        // The binding that produced the reading has priority; otherwise the last tap binding's
        // duration stands.
        if (binding && binding->tap)
            duration = binding->tapDuration;
        if (r.pressed && !wasPressed_) {
            wasPressed_ = true;
            pressReading_ = r;
            pressTime_ = now;
            tapCanceled_ = false;
            // A plain button performs at once on the press. A tap only starts here and is decided
            // on release or when its time runs out.
            Raise(started, InputActionPhase::Started, r, now, tap);
            if (!tap)
                Raise(performed, InputActionPhase::Performed, r, now, false);
        } else if (r.pressed && wasPressed_) {
            // Held too long: cancel once and set the flag, so that the later release raises
            // nothing more. The 1e-9 absorbs rounding: 1.1 - 0.9 comes out slightly above 0.2, yet
            // still counts as within a duration of 0.2.
            if (tap && !tapCanceled_ && now - pressTime_ > duration + 1e-9) {
                tapCanceled_ = true;
                Raise(canceled, InputActionPhase::Canceled, r, now, true);
            }
        } else if (!r.pressed && wasPressed_) {
            wasPressed_ = false;
            // An idle reading names the first resolved binding. With mouse and pen bound,
            // releasing the pen would otherwise be reported as the mouse, so the path and device
            // saved at the press are put back.
            r.path = pressReading_.path;
            r.device = pressReading_.device;
            if (!tap) {
                Raise(canceled, InputActionPhase::Canceled, r, now, false);
            } else if (!tapCanceled_) {
                // The time is tested again because the limit may have passed since the last call,
                // with no held reading in between to cancel the tap.
                if (now - pressTime_ <= duration + 1e-9)
                    Raise(performed, InputActionPhase::Performed, r, now, true);
                else
                    Raise(canceled, InputActionPhase::Canceled, r, now, true);
            }
            // Raise left the phase of the last event in place, so the action is made ready for the
            // next press.
            phase_ = InputActionPhase::Waiting;
        }
        return;
    }
    bool active = r.value.sqrMagnitude() > 0;
    if (active) {
        if (!valueActive_)
            Raise(started, InputActionPhase::Started, r, now, false);
        valueActive_ = true;
        // Performed is raised on every call while the value is non-zero, even if it has not
        // changed. The first such call raises started and then performed.
        Raise(performed, InputActionPhase::Performed, r, now, false);
    } else if (valueActive_) {
        valueActive_ = false;
        Raise(canceled, InputActionPhase::Canceled, r, now, false);
        phase_ = InputActionPhase::Waiting;
    }
}

}  // namespace engine
