// Plays an animation state machine on its object: parameters (triggers, bools, ints, floats) drive the
// transitions between states; each state plays its clip on the object and its children; clip events call
// methods by name on the object's components. Animators run after Update, before LateUpdate.
#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0;  // plays completed, with the fraction of the current one (keeps growing)
    float length = 0;          // seconds of the state's clip
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
  public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

    // Sets the state machine; the animator starts in its default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // A factor on the time all states play at.
    float speed = 1;
    // True: plays on real time, unaffected by the game's time scale.
    bool unscaledTime = false;
    // False (as usual): switching the animator off resets it to the default state and parameters.
    bool keepStateOnDisable = false;

    // --- Parameters (an unknown name is logged and ignored) -----------------------------------------
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // --- States ------------------------------------------------------------------------------------
    // Switches to `state` at once. `normalizedTime` 0 plays from the start, 0.5 from half way; left out,
    // a state already playing goes on where it is. `layer` is accepted for the one layer there is.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // By hash (AnimatorStateHash); hash 0 means the current state.
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(int layer, int stateHash) const;
    static int StringToHash(std::string_view name) { return AnimatorStateHash(name); }

    // Raised with the state's name when a state is entered and when it is left.
    Event<const std::string&> stateEntered;
    Event<const std::string&> stateExited;

    // Moves the state machine by `seconds` of its clock (the frame loop calls this).
    void Advance(double seconds);

    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Value {
        ParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void ResetToDefaults();
    void Enter(const AnimatorState* state, float normalizedTime);
    bool CheckTransitions();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void FireEvents(double from, double to);
    void ApplyPose();
    Value* Find(std::string_view name, ParameterType type);
    const Value* Find(std::string_view name, ParameterType type) const;
    float clipLength() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, Value> values_;
    const AnimatorState* current_ = nullptr;
    double time_ = 0;          // seconds into the state, unwrapped
    double eventCursor_ = -1;  // events up to this (unwrapped) time have fired
    bool resetOnEnable_ = false;
    std::set<std::string> warnedPaths_;
};

}  // namespace engine
