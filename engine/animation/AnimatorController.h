// The shared description of an animation state machine: parameters, states with their clips, and
// transitions with conditions. Built once (by a template's factory) and shared by every animator using it.
//
//   auto controller = std::make_shared<engine::AnimatorController>("Stamp");
//   controller->AddTrigger("stamp_click");
//   controller->AddState("Idle", idleClip);
//   controller->AddState("Press", pressClip);
//   controller->AddTransition("Idle", "Press").If("stamp_click");
//   controller->AddTransition("Press", "Idle").ExitTime(1.0f);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the source state at which the transition may go
    bool canTransitionToSelf = false;  // any-state transitions only

    // Conditions (all must hold): a trigger or a true bool, a false bool, number comparisons.
    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float value);
    AnimatorTransition& Less(std::string parameter, float value);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    // Waits until the source state has played this far (1: one full play of its clip).
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& ToSelf(bool allowed = true);
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state that only waits for transitions
    float speed = 1;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void AddFloat(std::string name, float value = 0);
    void AddInt(std::string name, int value = 0);
    void AddBool(std::string name, bool value = false);
    void AddTrigger(std::string name);
    // The first state added is the default state unless SetDefaultState says otherwise. The reference
    // holds until the next state is added.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
    void SetDefaultState(std::string_view name);
    // A transition from `from` ("" or "Any State": from any state) to `to`, checked in the order added
    // (any-state transitions first).
    AnimatorTransition& AddTransition(std::string from, std::string to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* FindState(int hash) const;
    const AnimatorState* defaultState() const;

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

// The hash a state is also known by (a stable 32-bit FNV-1a of its name; 0 is never a state's hash).
int AnimatorStateHash(std::string_view name);

}  // namespace engine
