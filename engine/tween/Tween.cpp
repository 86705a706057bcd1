/*
 * Implements the handle through which callers set up and control a tween. The handle holds a weak
 * pointer: setters go through live() and do nothing once the tween is killed or gone, and they
 * write fields that TweenCore reads when it next moves. Kill, Complete, Restart and Goto lock the
 * pointer for the whole call, which keeps the state alive while user callbacks run. State queries
 * fall back to false or zero when the state is gone.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// The lock ends with this call, so the pointer is for immediate use and must not be stored.
TweenCore* Tween::live() const {
    auto core = core_.lock();
    // The manager (or a sequence) keeps the state alive while the tween is active.
    return core && !core->killed ? core.get() : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = live())
        c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = live()) {
        c->ease = ease;
        // A custom ease takes precedence in Eased, so it has to go for the enumerator to count.
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* c = live()) {
        c->ease = ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // Reading the first key of an empty curve would be undefined.
    if (curve.empty()) {
        Log::Warning("Tween", "an empty ease curve is ignored");
        return *this;
    }
    float first = curve.keys().front().time;
    float span = curve.duration() - first;
    // The curve is captured by copy, so the caller's may go away. With a first key at 0.5 and a
    // span of 2, progress 0.25 reads the curve at 1.
    return SetEase([curve, first, span](float t) { return curve.Evaluate(first + t * span); });
}

// An empty function brings back the enumerator set before, which is kept in `ease`.
Tween& Tween::SetEase(std::function<float(float)> ease) {
    if (TweenCore* c = live())
        c->customEase = std::move(ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = live()) {
        // The sequence worked out its length and append point from the loops when it took the
        // tween.
        if (c->nested) {
            Log::Warning("Tween", "loops of a tween inside a sequence are set before it is added");
            return *this;
        }
        // Any negative count means endless, and 0 plays once.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenCore* c = live())
        c->id = std::move(id);
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenCore* c = live())
        c->realTime = realTime;
    return *this;
}

// Advance applies the factor to the delay too: at 2, a delay of 1 and a duration of 1 take one
// second together. Zero holds the tween still, and negative factors count as zero. GotoNested does
// not read it, as the sequence sets the time there.
Tween& Tween::SetSpeed(float factor) {
    if (TweenCore* c = live())
        c->speed = std::max(0.0f, factor);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenCore* c = live())
        c->snapping = snapping;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = live()) {
        if (c->started)
            Log::Warning("Tween", "relative is set before the tween starts");
        c->relative = relative;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = live())
        c->autoKill = autoKill;
    return *this;
}

Tween& Tween::From() {
    // Sequences keep the base MakeFrom, which returns false, so they end up at the warning.
    if (TweenCore* c = live())
        if (!c->MakeFrom())
            Log::Warning("Tween", "From() needs a value tween that has not started");
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenCore* c = live())
        c->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* c = live())
        c->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenCore* c = live())
        c->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* c = live())
        c->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* c = live())
        c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto c = core_.lock())
        c->Kill(complete);
}

void Tween::Complete() {
    if (auto c = core_.lock())
        c->Complete();
}

// Only Advance looks at this flag; Goto and Complete still move a paused tween.
void Tween::Pause() {
    if (TweenCore* c = live())
        c->playing = false;
}

void Tween::Play() {
    if (TweenCore* c = live())
        c->playing = true;
}

void Tween::Restart() {
    if (auto c = core_.lock())
        c->Restart();
}

void Tween::Goto(float seconds) {
    if (auto c = core_.lock(); c && !c->killed) {
        // The delay counts as over, or the next Advance would go on waiting it out.
        c->delayElapsed = c->delay;
        // Lets a kept, completed tween move back; FinishIfDone sets the flag again, and calls
        // OnComplete again, if the jump lands on the end.
        c->complete = false;
        c->Goto(seconds);
        c->FinishIfDone(true);
    }
}

bool Tween::IsActive() const {
    return live() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenCore* c = live();
    return c && c->playing && !c->complete;
}

// A killed tween can still answer true here while something holds its state, unlike with
// IsPlaying.
bool Tween::IsComplete() const {
    auto c = core_.lock();
    return c && c->complete;
}

float Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->elapsed) : 0;
}

float Tween::Duration(bool includeLoops) const {
    auto c = core_.lock();
    if (!c)
        return 0;
    return static_cast<float>(includeLoops ? c->totalDuration() : c->duration);
}

int Tween::CompletedLoops() const {
    auto c = core_.lock();
    if (!c)
        return 0;
    // `loop` counts from 0 and stays on the last loop at the end: with three loops it is 2 both
    // during the third and after it, so completion reports `loops` instead.
    return c->complete && c->loops >= 0 ? c->loops : c->loop;
}

}  // namespace engine
