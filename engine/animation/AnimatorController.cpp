/*
 * Holds the data of a state machine and the chained calls that build it; nothing here plays or
 * changes at run time. Transitions refer to states and parameters by name, and Animator looks
 * those names up while playing. States sit in a vector to which animators keep pointers, so adding
 * states must be finished before an animator starts on the controller.
 */
#include "engine/animation/AnimatorController.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

AnimatorTransition& AnimatorTransition::If(std::string parameter) {
    conditions.push_back({std::move(parameter), ConditionMode::If, 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
    conditions.push_back({std::move(parameter), ConditionMode::IfNot, 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), ConditionMode::Greater, value});
    return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float value) {
    conditions.push_back({std::move(parameter), ConditionMode::Less, value});
    return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
    // Stored as a float and cast back to int for the comparison, which is exact for whole numbers
    // up to 16777216 in size.
    conditions.push_back({std::move(parameter), ConditionMode::Equals, static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
    conditions.push_back({std::move(parameter), ConditionMode::NotEqual, static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    // exitTime has no effect without this flag. A transition with neither flag nor conditions is
    // skipped by the animator.
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

int AnimatorStateHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, so the hash is the same whether
        // char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Animator::Play reads hash 0 as the current state, so a name that hashes to 0 is moved to 1.
    if (h == 0)
        h = 1;
    return static_cast<int>(h);
}

void AnimatorController::AddFloat(std::string name, float value) {
    parameters_.push_back({std::move(name), ParameterType::Float, value, 0, false});
}
void AnimatorController::AddInt(std::string name, int value) {
    parameters_.push_back({std::move(name), ParameterType::Int, 0, value, false});
}
void AnimatorController::AddBool(std::string name, bool value) {
    parameters_.push_back({std::move(name), ParameterType::Bool, 0, 0, value});
}
void AnimatorController::AddTrigger(std::string name) {
    parameters_.push_back({std::move(name), ParameterType::Trigger, 0, 0, false});
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    // Copied before the name is moved into the state below; the hash is likewise taken first.
    if (defaultState_.empty())
        defaultState_ = name;
    int hash = AnimatorStateHash(name);
    states_.push_back({std::move(name), hash, std::move(clip), speed});
    return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
    if (!FindState(name)) {
        Log::Error("AnimatorController", name_, "has no state", name);
        return;
    }
    defaultState_ = std::string(name);
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    // Both spellings become the empty string, the one form Animator tests for. Neither name is
    // checked here, and a transition to an unknown state is passed over during play. The returned
    // reference holds until the next transition is added.
    if (from == "Any State")
        from.clear();
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transitions_.push_back(std::move(transition));
    return transitions_.back();
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name)
            return &p;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

// The first match wins, so of two states with equal hashes the later one cannot be reached this
// way.
const AnimatorState* AnimatorController::FindState(int hash) const {
    for (const auto& s : states_)
        if (s.hash == hash)
            return &s;
    return nullptr;
}

// Null while no state has been added; the animator then stays without a current state.
const AnimatorState* AnimatorController::defaultState() const {
    return FindState(defaultState_);
}

}  // namespace engine
