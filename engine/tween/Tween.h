// A handle to a running tween: set it up by chaining, control it, ask about it. A handle never owns its
// tween; once the tween is killed (or completes, with auto-kill) every call on it does nothing.
//
//   engine::tween::Scale(transform, 1.2f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    // --- Settings (chain them right after making the tween) --------------------------------------
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Back eases: how far they swing past their ends; elastic eases: amplitude and period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // A custom curve: its time span is read as the tween's progress, its value as the value progress.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(std::function<float(float)> ease);
    // `loops` -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // Kill-by-target finds the tween through `target`; when it is an engine object (component, transform,
    // game object), the tween also ends quietly once the object is destroyed.
    template <class T>
    Tween& SetTarget(const T& target);
    // True: the tween runs on real time, unaffected by the game's time scale.
    Tween& SetRealTime(bool realTime = true);
    // A speed factor: 2 plays twice as fast.
    Tween& SetSpeed(float factor);
    // Values are rounded to whole numbers (pixel snapping).
    Tween& SetSnapping(bool snapping = true);
    // The end value counts from the start value.
    Tween& SetRelative(bool relative = true);
    // False: the tween stays after completing, to be restarted.
    Tween& SetAutoKill(bool autoKill);
    // Runs from the given value to the current one instead; the target jumps to the given value now.
    Tween& From();
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // --- Control ------------------------------------------------------------------------------------
    // Stops the tween; with `complete` it first jumps to its end and calls its completion.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    // Jumps to `seconds` after the delay; the tween keeps playing or stays paused as it was.
    void Goto(float seconds);

    // --- State --------------------------------------------------------------------------------------
    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, over all loops.
    float Elapsed() const;
    // Seconds of one loop, or of all loops (infinite when endless).
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

  protected:
    TweenCore* live() const;
    std::weak_ptr<TweenCore> core_;
};

// The key kill-by-target compares: the address of the whole object, whichever base the caller holds.
template <class T>
const void* TweenTargetKey(const T& target) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(&target);
    else
        return &target;
}

template <class T>
Tween& Tween::SetTarget(const T& target) {
    if (TweenCore* c = live()) {
        c->targetKey = TweenTargetKey(target);
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* trackable = dynamic_cast<const Trackable*>(&target)) {
                c->target = Ref<Trackable>(const_cast<Trackable*>(trackable));
                c->tracksTarget = true;
            }
        }
    }
    return *this;
}

}  // namespace engine
