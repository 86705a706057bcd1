/*
 * Runs one object's copy of a shared state machine: parameter values, the current state and the
 * time spent in it live here, while states and transitions are read from the controller. Each
 * Advance takes a transition if one is due, moves the clock, poses the object and then sends the
 * clip events that were passed. Every state change goes through Enter, which resets the clock and
 * the event cursor together. The current state is a pointer into the controller's own list, so
 * that list must not change while an animator plays it.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    values_.clear();
    // Nulled before Enter runs, so a reset raises stateEntered but no stateExited, and a pointer
    // into a controller just replaced is not read again.
    current_ = nullptr;
    time_ = 0;
    eventCursor_ = -1;
    if (!controller_)
        return;
    for (const auto& p : controller_->parameters())
        values_[p.name] = {p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    if (const AnimatorState* start = controller_->defaultState())
        Enter(start, 0);
}

// Copies the controller and settings only. Parameter values, current state and listeners start
// fresh; OnEnable sees a controller without a current state and sets up the defaults.
std::unique_ptr<Component> Animator::Clone() const {
    auto copy = std::make_unique<Animator>(controller_);
    copy->speed = speed;
    copy->unscaledTime = unscaledTime;
    copy->keepStateOnDisable = keepStateOnDisable;
    return copy;
}

void Animator::OnEnable() {
    if (resetOnEnable_ || (controller_ && !current_))
        ResetToDefaults();
    resetOnEnable_ = false;
    Runtime::Current().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    // The reset waits for the next OnEnable, so parameters and state can still be read while the
    // animator is off.
    if (!keepStateOnDisable)
        resetOnEnable_ = true;
    if (auto* system = Runtime::Current().FindService<AnimatorSystem>())
        system->Remove(this);
}

void Animator::OnDestroy() {
    if (auto* system = Runtime::Current().FindService<AnimatorSystem>())
        system->Remove(this);
}

// --- Parameters ------------------------------------------------------------------------------------

Animator::Value* Animator::Find(std::string_view name, ParameterType type) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

const Animator::Value* Animator::Find(std::string_view name, ParameterType type) const {
    auto it = values_.find(std::string(name));
    // A type mismatch counts as a missing parameter: SetInteger on a Float one warns and changes
    // nothing, and the getters then return false or 0.
    if (it == values_.end() || it->second.type != type) {
        Log::Warning("Animator", "parameter", name, "does not exist on", gameObject().name());
        return nullptr;
    }
    return &it->second;
}

// The trigger stays set across frames until a transition that names it is taken, ResetTrigger
// clears it or the animator is reset.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, ParameterType::Trigger))
        v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, ParameterType::Trigger))
        v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, ParameterType::Bool))
        v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Bool);
    return v && v->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, ParameterType::Int))
        v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Int);
    return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, ParameterType::Float))
        v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, ParameterType::Float);
    return v ? v->f : 0;
}

// --- States ----------------------------------------------------------------------------------------

float Animator::clipLength() const {
    return current_ && current_->clip ? current_->clip->length() : 0;
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
    if (current_) {
        std::string left = current_->name;
        stateExited.Invoke(left);
    }
    current_ = state;
    float length = clipLength();
    // Half way into a 2 second clip gives 1.0. Negative input is clamped to the start, and a state
    // without a clip starts at 0 whatever was asked.
    time_ = std::max(0.0f, normalizedTime) * length;
    // Events at the start time fire on the first move, unless the state starts past them.
    eventCursor_ = time_ > 0 ? time_ : -1;
    // A copy, since a listener may replace the controller and destroy the state that owns the name
    // while the event is still running.
    std::string entered = state->name;
    stateEntered.Invoke(entered);
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator", gameObject().name(), "has no state machine to play", state);
        return;
    }
    const AnimatorState* target = controller_->FindState(state);
    if (!target) {
        Log::Warning("Animator", "state", state, "could not be found on", gameObject().name());
        return;
    }
    // Only the keep-time value leaves a playing state alone; an explicit 0 restarts it and raises
    // both events. A different state starts at 0 when no time is given.
    if (normalizedTime == kKeepTime && target == current_)
        return;
    Enter(target, normalizedTime == kKeepTime ? 0 : normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_)
        return;
    if (stateHash == 0) {
        if (!current_)
            return;
        if (normalizedTime == kKeepTime)
            return;
        Enter(current_, normalizedTime);
        return;
    }
    const AnimatorState* target = controller_->FindState(stateHash);
    if (!target) {
        Log::Warning("Animator", "state hash", stateHash, "could not be found on", gameObject().name());
        return;
    }
    Play(target->name, layer, normalizedTime);
}

bool Animator::HasState(int /*layer*/, int stateHash) const {
    return controller_ && controller_->FindState(stateHash) != nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!current_)
        return info;
    info.name = current_->name;
    info.shortNameHash = current_->hash;
    info.length = clipLength();
    info.speed = current_->speed;
    info.loop = current_->clip && current_->clip->loop();
    // Not wrapped for loops: 5 seconds into a 2 second clip reads 2.5. A state without length
    // reports 1, as if played through.
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.0f;
    return info;
}

// An unknown parameter fails the whole transition. With no conditions the result is true, which
// lets a transition depend on exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        auto it = values_.find(c.parameter);
        if (it == values_.end())
            return false;
        const Value& v = it->second;
        float number = v.type == ParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.b;
                break;
            case ConditionMode::IfNot:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case ConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        auto it = values_.find(c.parameter);
        if (it != values_.end() && it->second.type == ParameterType::Trigger)
            it->second.b = false;
    }
}

// Pass 0 tries the any-state transitions and pass 1 those leaving the current state, each in the
// order added. The first that qualifies is taken and ends the search, so a call takes one at most.
bool Animator::CheckTransitions() {
    auto normalized = [&] {
        float length = clipLength();
        return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& tr : controller_->transitions()) {
            bool anyState = tr.from.empty();
            if ((pass == 0) != anyState)
                continue;
            if (!anyState && tr.from != current_->name)
                continue;
            if (tr.conditions.empty() && !tr.hasExitTime)
                continue;  // would fire every frame
            const AnimatorState* to = controller_->FindState(tr.to);
            if (!to)
                continue;
            if (anyState && to == current_ && !tr.canTransitionToSelf)
                continue;
            // With a 2 second clip, exitTime 0.75 holds the transition back until 1.5 seconds. A
            // state without a clip counts as 1, so an exit time up to 1 passes at once.
            if (tr.hasExitTime && normalized() < tr.exitTime)
                continue;
            if (!ConditionsHold(tr))
                continue;
            // Consumed before Enter, so a trigger that a listener sets again during the switch is
            // kept for a later check.
            ConsumeTriggers(tr);
            Enter(to, 0);
            return true;
        }
    }
    return false;
}

// Sends the events after `from` up to and including `to`. The open start keeps an event sitting on
// the cursor from firing twice; a cursor of -1 lets one at time 0 through.
void Animator::FireEvents(double from, double to) {
    // Frame steps add up a hair short of round times: an event this close ahead counts as reached, and
    // the cursor moves past it so it does not fire again next frame.
    constexpr double kReach = 1e-6;
    if (!current_ || !current_->clip || to <= from)
        return;
    const AnimationClip& clip = *current_->clip;
    if (clip.events().empty())
        return;
    double length = clip.length();
    const AnimatorState* state = current_;
    auto send = [&](const AnimationEvent& event) {
        if (!gameObject().SendMessage(event.method))
            Log::Warning("Animator", "event", event.method, "has no receiver on", gameObject().name());
    };
    if (!clip.loop() || length <= 0) {
        for (const AnimationEvent& event : clip.events())
            if (event.time > from && event.time <= to + kReach) {
                // Moved before sending, so that if the handler switches state, the cursor Enter
                // sets is the one that stands.
                eventCursor_ = std::max(eventCursor_, static_cast<double>(event.time));
                send(event);
                if (current_ != state)
                    return;  // an event switched the state
            }
        return;
    }
    // A looping clip passes each event once a loop.
    double firstLoop = std::floor(std::max(0.0, from) / length);
    for (double base = firstLoop * length; base <= to + kReach; base += length)
        for (const AnimationEvent& event : clip.events()) {
            double at = base + event.time;
            if (at > from && at <= to + kReach) {
                eventCursor_ = std::max(eventCursor_, at);
                send(event);
                if (current_ != state)
                    return;
            }
        }
}

void Animator::ApplyPose() {
    if (!current_ || !current_->clip)
        return;
    const AnimationClip& clip = *current_->clip;
    double length = clip.length();
    double at = time_;
    if (length > 0)
        at = clip.loop() ? std::fmod(time_, length) : std::min(time_, length);
    // Missing paths are warned about once per animator, since this runs every frame; resets do not
    // clear the record.
    std::vector<std::string> missing;
    clip.Sample(transform(), static_cast<float>(at), &missing);
    for (const std::string& path : missing)
        if (warnedPaths_.insert(path).second)
            Log::Warning("Animator", clip.name(), "animates", path.empty() ? "(self)" : path, "which is missing under",
                         gameObject().name());
}

void Animator::Advance(double seconds) {
    if (!controller_ || !current_)
        return;
    // Runs before the clock moves, so an exit time reached in this step takes effect on the next
    // one. After a switch, the step below uses the new state's speed.
    CheckTransitions();
    double step = seconds * speed * current_->speed;
    // Time never runs backwards: a negative speed product holds the state where it is.
    time_ += std::max(0.0, step);
    double from = eventCursor_;
    // Set before the events go out, because a handler may call Play and Enter then sets a new
    // cursor that must not be overwritten. The pose comes first so that handlers see the object as
    // it is at this time.
    eventCursor_ = time_;
    ApplyPose();
    FireEvents(from, time_);
}

}  // namespace engine
