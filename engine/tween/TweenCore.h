// The timing shared by every tween: delay, loops, easing, speed, callbacks and the move to a point in time.
// Tweens are made through the functions in Tweens.h and held through Tween handles; this is their state.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a tween with several loops starts its next loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // backwards, then forwards again
    Incremental,  // from where the last loop ended, by the same change
};

class TweenCore {
  public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    virtual ~TweenCore() = default;

    // --- Settings -------------------------------------------------------------------------------
    double delay = 0;     // seconds before the first loop starts
    double duration = 0;  // seconds of one loop
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::function<float(float)> customEase;  // replaces `ease` when set
    float speed = 1;                         // a factor on the time that passes for this tween
    bool realTime = false;                   // runs on real time, ignoring the game's time scale
    bool autoKill = true;                    // killed when complete; otherwise it stays, complete, for Restart
    bool snapping = false;                   // values are rounded to whole numbers
    bool relative = false;                   // value tweens: the end value counts from the start value
    std::string id;
    const void* targetKey = nullptr;  // what kill-by-target compares against
    Ref<Trackable> target;            // when set, the tween ends quietly once this object is gone
    bool tracksTarget = false;

    std::function<void()> onStart;         // when it first starts, after its delay
    std::function<void()> onUpdate;        // after every move
    std::function<void()> onStepComplete;  // at the end of every loop
    std::function<void()> onComplete;      // when the last loop ends
    std::function<void()> onKill;          // when it is killed (also after completing with auto-kill)

    // --- State ----------------------------------------------------------------------------------
    bool killed = false;
    bool playing = true;
    bool complete = false;
    bool started = false;  // its start values are taken
    bool nested = false;   // owned by a sequence, which moves it
    double delayElapsed = 0;
    double elapsed = 0;  // seconds after the delay, over all loops
    int loop = 0;        // the loop it is in (0-based)

    // Seconds of all loops, without the delay; kEndless for endless loops.
    double totalDuration() const { return loops < 0 ? kEndless : duration * loops; }
    bool targetGone() const { return tracksTarget && !target.get(); }
    // Eased value progress for time progress `t` in [0, 1].
    float Eased(float t) const;

    // Advances a free-standing tween by `dt` seconds of its clock (before its own speed).
    void Advance(double dt);
    // Moves to `seconds` after the delay (clamped to the tween's length), applying values and, when
    // `fire`, calling the callbacks on the way.
    void Goto(double seconds, bool fire = true);
    // Moves a tween nested in a sequence to `local` seconds from its place there (its delay included).
    void GotoNested(double local, bool fire);
    // Moves to the end (the end of the current loop when endless) and completes.
    void Complete();
    void Kill(bool completeFirst);
    // Back to the start values, to play again from the start (its delay too, unless `skipDelay`).
    void Restart(bool skipDelay = false);

    // Takes the start values from the target (called once, when the tween first starts).
    virtual void Startup() {}
    // Applies the state at `position` seconds into loop number `loopIndex`.
    virtual void Render(int loopIndex, double position, bool fire) = 0;
    // Turns a value tween into one that runs from its end value to the target's current value.
    virtual bool MakeFrom() { return false; }
    // Called when a restart loop begins again: sequences put their contents back to the start.
    virtual void Rewind() {}
    virtual bool isSequence() const { return false; }

    // Completes (and, with auto-kill, kills) a tween that has reached its end.
    void FinishIfDone(bool fire);

  protected:
    void Fire(const std::function<void()>& callback, const char* what);
};

}  // namespace engine
