/*
 * Turns passing time into loop positions and callbacks for every kind of tween. Advance uses up
 * the delay, then Goto starts the tween if needed, walks through the loops passed and calls
 * Render; FinishIfDone completes it afterwards. Nested tweens come in through GotoNested instead
 * and are not auto-killed, since their sequence may move them back. A callback may kill the tween,
 * so `killed` is checked again after callbacks before work goes on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"

namespace engine {
namespace {
// Time sums of many frame steps land a hair short of round values; this much short counts as there.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

float TweenCore::Eased(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (customEase) {
        // Linear progress stands in if the custom ease yields no value.
        float value = t;
        Guarded("Tween", "custom ease", [&] { value = customEase(t); });
        return value;
    }
    return EvaluateEase(ease, t, overshoot, period);
}

void TweenCore::Fire(const std::function<void()>& callback, const char* what) {
    if (callback)
        Guarded("Tween", what, callback);
}

void TweenCore::Advance(double dt) {
    if (killed || !playing || complete)
        return;
    dt *= speed;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay - kTimeEpsilon)
            return;
        // The part of the step beyond the delay goes to the tween: with a delay of 0.5, 0.4 waited
        // and a step of 0.25, it moves by 0.15. The epsilon above can make the difference slightly
        // negative, hence the max.
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    Goto(elapsed + dt);
    if (killed)
        return;
    Fire(onUpdate, "OnUpdate");
    FinishIfDone(true);
}

void TweenCore::FinishIfDone(bool fire) {
    if (killed || complete || elapsed < totalDuration())
        return;
    // Set before the callback, so a Complete() call from inside it returns at once.
    complete = true;
    if (fire)
        Fire(onComplete, "OnComplete");
    if (autoKill && !nested && !killed)
        Kill(false);
}

void TweenCore::Goto(double seconds, bool fire) {
    if (killed)
        return;
    if (targetGone()) {
        killed = true;  // its object is gone: it ends without a word, and never touches it
        return;
    }
    if (!started) {
        // The start values are taken before OnStart runs, and OnStart runs before the first
        // Render.
        started = true;
        Startup();
        if (fire)
            Fire(onStart, "OnStart");
        if (killed)
            return;
    }
    double total = totalDuration();
    seconds = std::max(0.0, seconds);
    if (seconds >= total - kTimeEpsilon)
        seconds = total;

    int targetLoop = 0;
    double position = 0;
    if (duration <= 0) {
        targetLoop = loops < 0 ? 0 : loops - 1;
    } else {
        targetLoop = static_cast<int>(std::floor((seconds + kTimeEpsilon) / duration));
        // The epsilon can pick a loop that begins a hair after `seconds`, which would give a
        // negative position.
        position = std::max(0.0, seconds - targetLoop * duration);
        // The very end belongs to the last loop, not to one after it: three loops of 0.5 at 1.5
        // give loop 3, which becomes loop 2 at position 0.5.
        if (loops >= 0 && targetLoop >= loops) {
            targetLoop = loops - 1;
            position = duration;
        }
        if (position > duration)
            position = duration;
    }
    // Loops passed on the way end first, so their callbacks and sequence contents run in order.
    while (loop < targetLoop) {
        Render(loop, duration, fire);
        if (fire)
            Fire(onStepComplete, "OnStepComplete");
        if (killed)
            return;
        ++loop;
        // Yoyo and incremental loops carry on from where the last one ended.
        if (loopType == LoopType::Restart)
            Rewind();
    }
    // Going back only adopts the lower loop number; no step ends are called for the loops left.
    if (targetLoop < loop)
        loop = targetLoop;
    Render(loop, position, fire);
    elapsed = seconds;
    // `complete` keeps a second move to the end from calling this again.
    if (fire && loops >= 0 && seconds >= total && duration > 0 && !complete) {
        // The last loop's end is a step end too.
        Fire(onStepComplete, "OnStepComplete");
    }
}

void TweenCore::GotoNested(double local, bool fire) {
    if (killed)
        return;
    if (local < delay) {
        // A tween that has not started is left alone, so its target keeps its values during the
        // delay.
        if (started)
            Goto(0, fire);
        complete = false;
        return;
    }
    Goto(local - delay, fire);
    if (elapsed < totalDuration()) {
        complete = false;
    } else if (!complete) {
        complete = true;
        if (fire)
            Fire(onComplete, "OnComplete");
    }
}

void TweenCore::Complete() {
    if (killed || complete)
        return;
    delayElapsed = delay;
    // An endless tween has no finite total, so the end of its current loop is used: in loop 2 with
    // a duration of 1, that is 3.
    double end = loops < 0 ? (loop + 1) * duration : totalDuration();
    Goto(end);
    if (killed)
        return;
    elapsed = std::max(elapsed, std::min(end, totalDuration()));
    complete = true;
    Fire(onComplete, "OnComplete");
    if (autoKill && !nested && !killed)
        Kill(false);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed)
        return;
    if (completeFirst && !complete) {
        bool keep = autoKill;
        autoKill = false;  // complete without the kill inside, which follows here
        Complete();
        autoKill = keep;
        if (killed)
            return;
    }
    // Set before OnKill, so a Kill from inside the callback returns at once. Nothing here ever
    // clears it.
    killed = true;
    playing = false;
    Fire(onKill, "OnKill");
}

void TweenCore::Restart(bool skipDelay) {
    if (killed)
        return;
    if (targetGone()) {
        killed = true;
        return;
    }
    delayElapsed = skipDelay ? delay : 0;
    complete = false;
    playing = true;
    // `started` stays true, so the first start values are reused and OnStart is not called again.
    // An unstarted tween has no values to put back.
    if (started) {
        loop = 0;
        elapsed = 0;
        Rewind();
        Render(0, 0, false);
    }
}

}  // namespace engine
