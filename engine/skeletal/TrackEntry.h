// One animation placed on a track of an animation state: its timing, its own callbacks, and the payload
// of the named events it raises.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/skeletal/Animation.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

// A raised event key: the declared event and the key's values. Valid only during the callback.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& name() const { return data->name; }
};

// Owned by its animation state. A pointer to an entry stays valid until the entry's dispose callback has
// run (after its end, or when it is dropped from a queue); keep a Ref<TrackEntry> to hold one longer.
class TrackEntry : public Trackable {
  public:
    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds of the previous entry's track time after which this queued entry starts.
    float delay() const { return delay_; }
    // Seconds since the entry started playing, scaled by its time scale.
    double trackTime() const { return trackTime_; }
    void SetTrackTime(double seconds) { trackTime_ = seconds; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // How much this track's pose covers the tracks below it, 0 to 1.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // The animation's length in seconds.
    float duration() const { return animation_->duration; }
    // The time within the animation now shown: a looping entry wraps, another holds at its end.
    double animationTime() const;
    // True once the entry has reached its end (its first loop, when looping).
    bool IsComplete() const { return completedLoops_ > 0; }
    // True while the entry is the current one of its track.
    bool playing() const { return started_ && !ended_; }

    // Callbacks of this entry only; each runs before the state's own callback of the same kind.
    Event<TrackEntry&> onStart, onInterrupt, onEnd, onComplete, onDispose;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

  private:
    friend class AnimationState;
    TrackEntry(const Animation& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}
    void MarkDisposed() { MarkDestroyed(); }

    const Animation* animation_;
    int track_;
    bool loop_;
    float delay_ = 0;
    double trackTime_ = 0;
    float timeScale_ = 1;
    float alpha_ = 1;
    bool started_ = false;
    bool ended_ = false;
    bool fired_ = false;  // events up to trackTime_ have been raised
    int completedLoops_ = 0;
    unsigned long long bornInUpdate_ = 0;
};

}  // namespace engine
