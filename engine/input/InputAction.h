// An input action: named, bound to device controls by path, optionally with a tap interaction, raising
// started / performed / canceled after each input update while enabled.
//
// Paths: "<Mouse>/leftButton", "<Mouse>/rightButton", "<Mouse>/position", "<Mouse>/delta", "<Mouse>/scroll",
// "<Pen>/press", "<Pen>/position", "<Pen>/delta", "<Pen>/pressure", "<Touchscreen>/primaryTouch/press",
// "<Touchscreen>/primaryTouch/position", "<Touchscreen>/primaryTouch/delta", "<Pointer>/press",
// "<Pointer>/position", "<Pointer>/delta".
// Interactions: "" (a button performs when pressed and cancels when released; a value performs whenever it is
// non-zero and cancels when it returns to zero) or "tap(duration=D)" (performs when a press is released
// within D seconds, default 0.2; a longer hold cancels).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class InputState;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
  public:
    struct CallbackContext {
        const InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        Vector2 value;            // 2D controls; buttons give (1, 0) pressed and (0, 0) released
        std::string interaction;  // "Tap" for a tap interaction, else empty
        std::string controlPath;  // the binding that drove this callback, empty when none
        std::string deviceName;   // "Mouse", "Pen", "Touchscreen"
        double time = 0;          // real seconds of the update
        double startTime = 0;     // when the press began (tap)
        double duration() const { return time - startTime; }
        bool hasControl() const { return !controlPath.empty(); }
        Vector2 ReadValueVector2() const { return value; }
        float ReadValueFloat() const { return value.x; }
    };

    explicit InputAction(std::string name, InputActionType type = InputActionType::Value, std::string binding = {},
                         std::string interactions = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    void AddBinding(std::string path, std::string interactions = {});
    size_t bindingCount() const { return bindings_.size(); }

    // Enabled actions are evaluated after every input update of the running runtime.
    void Enable();
    void Disable();
    bool enabled() const { return state_ != nullptr; }
    InputActionPhase phase() const { return phase_; }

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    // --- used by the input state ---------------------------------------------------------------------
    void Evaluate(const InputState& input, double now);
    void Detach() { state_ = nullptr; }

  private:
    struct Binding {
        std::string path;
        bool tap = false;
        double tapDuration = 0.2;
    };
    struct Reading {
        bool pressed = false;
        Vector2 value;
        std::string path;
        std::string device;
    };
    Reading Read(const InputState& input) const;
    void Raise(Event<const CallbackContext&>& event, InputActionPhase phase, const Reading& r, double now, bool tap);

    std::string name_;
    InputActionType type_;
    std::vector<Binding> bindings_;
    InputState* state_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    bool wasPressed_ = false;
    bool tapCanceled_ = false;
    double pressTime_ = 0;
    bool valueActive_ = false;
    Reading pressReading_;  // the control that started the current press
};

}  // namespace engine
