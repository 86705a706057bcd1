/*
 * Drives a component through Awake, OnEnable, Start, OnDisable and OnDestroy, and passes its
 * coroutines, timed calls and registration on to the Runtime. RefreshActivation compares the state
 * wanted now with the state last delivered and makes up the difference, so OnEnable and OnDisable
 * alternate. DestroyNow ends the cycle, after which RefreshActivation does nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
RectTransform* Component::rectTransform() const {
    return gameObject_->rectTransform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

// On an inactive object this only stores the flag; OnEnable waits until a later refresh finds the
// object active.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshActivation();
}

// Reports what was delivered, not what is wanted: false during the first Awake, already true
// inside OnEnable and already false inside OnDisable.
bool Component::isActiveAndEnabled() const {
    return enabledDelivered_;
}

void Component::RefreshActivation() {
    if (destroying_ || !gameObject_ || gameObject_->constructing_)
        return;
    bool active = gameObject_->activeInHierarchy();
    // Awake depends on the object being active and not on enabled_, so a disabled component still
    // wakes, once.
    if (active && !awoken_) {
        awoken_ = true;
        Guarded("Awake", name(), [&] { Awake(); });
        if (destroying_)
            return;
        // Awake may have switched the object off or destroyed this component, so both are checked
        // again before OnEnable.
        active = gameObject_->activeInHierarchy();
    }
    bool want = active && enabled_;
    if (want && !enabledDelivered_) {
        // Set before the callback, so that a component disabling itself inside OnEnable gets its
        // OnDisable.
        enabledDelivered_ = true;
        Guarded("OnEnable", name(), [&] { OnEnable(); });
    } else if (!want && enabledDelivered_) {
        enabledDelivered_ = false;
        Guarded("OnDisable", name(), [&] { OnDisable(); });
    }
    // Tests the object and not enabled_: disabling just the component leaves its coroutines
    // running.
    if (!gameObject_->activeInHierarchy())
        Runtime::Current().StopRoutines(this);
}

// Does not test started_ itself, so the caller must see to it that Start runs once.
void Component::RunStart() {
    started_ = true;
    Guarded("Start", name(), [&] { Start(); });
}

void Component::DestroyNow() {
    if (destroying_)
        return;
    if (enabledDelivered_) {
        enabledDelivered_ = false;
        Guarded("OnDisable", name(), [&] { OnDisable(); });
    }
    destroying_ = true;
    // A component that never woke gets no OnDestroy. Routines and timed calls are cleared
    // afterwards, which also catches those that OnDestroy itself sets up.
    if (awoken_)
        Guarded("OnDestroy", name(), [&] { OnDestroy(); });
    Runtime& runtime = Runtime::Current();
    runtime.StopRoutines(this);
    runtime.CancelInvokes(this, nullptr);
    runtime.UnregisterComponent(this);
    MarkDestroyed();
}

// Returns 0 when the object is inactive and nothing was started.
RoutineId Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("Coroutine", "couldn't be started because", name(), "is inactive");
        return 0;
    }
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Runtime::Current().StopRoutine(id);
}
void Component::StopAllCoroutines() {
    Runtime::Current().StopRoutines(this);
}

void Component::Invoke(const std::string& method, float delay) {
    // A rate of -1 marks a single call; InvokeRepeating passes its real rate in that place.
    Runtime::Current().ScheduleInvoke(this, method, delay, -1, nullptr);
}
void Component::Invoke(const std::string& method, float delay, std::function<void()> call) {
    Runtime::Current().ScheduleInvoke(this, method, delay, -1, std::move(call));
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    Runtime::Current().ScheduleInvoke(this, method, delay, rate, nullptr);
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate, std::function<void()> call) {
    Runtime::Current().ScheduleInvoke(this, method, delay, rate, std::move(call));
}
void Component::CancelInvoke(const std::string& method) {
    Runtime::Current().CancelInvokes(this, &method);
}
void Component::CancelInvoke() {
    Runtime::Current().CancelInvokes(this, nullptr);
}
bool Component::IsInvoking(const std::string& method) const {
    return Runtime::Current().HasInvokes(this, &method);
}
bool Component::IsInvoking() const {
    return Runtime::Current().HasInvokes(this, nullptr);
}

// Registering the same name again replaces the earlier handler.
void Component::RegisterMessage(const std::string& method, std::function<void()> handler) {
    messages_[method] = std::move(handler);
}

bool Component::ReceiveMessage(const std::string& method) {
    auto it = messages_.find(method);
    if (it == messages_.end())
        return false;
    auto handler = it->second;  // a handler may re-register itself
    Guarded(method, name(), handler);
    return true;
}

}  // namespace engine
