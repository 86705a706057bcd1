// Plays animations of one skeleton on numbered tracks: set one now (replacing what plays), queue more
// with a delay, clear tracks; raises start, interrupt, end, complete, event and dispose callbacks.
//
// Rules, per track:
//  - SetAnimation replaces the current entry: it gets interrupt, then end; the new entry gets start.
//    Queued entries are dropped (dispose only).
//  - A queued entry replaces the current one when its delay has passed, with the same callbacks.
//  - ClearTrack and ClearTracks end the current entries without interrupt.
//  - complete is raised each time a looping entry finishes a loop, and once when another reaches its end
//    (it then holds its last pose until replaced or cleared). Event keys are raised when the track time
//    reaches them (a key at the end comes before complete; a key at 0 after the previous loop's complete).
//  - Callbacks may set, add or clear animations, also on the entry that is being reported; such calls take
//    effect at once and their own callbacks follow those already raised.
// Higher tracks are applied over lower ones. What a playing animation keys follows it; when it stops, the
// properties it keyed return to the setup pose.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonData.h"
#include "engine/skeletal/TrackEntry.h"

namespace engine {

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }
    // The animation with this exact name in the skeleton data, or nullptr.
    const Animation* FindAnimation(std::string_view name) const { return data_->FindAnimation(name); }

    // Plays the named animation on `track` (0 or more) from its start. Returns its entry, or nullptr when
    // the skeleton has no such animation (logged; the track is left as it was).
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues the named animation after the last one of `track`. With `delay` above 0 it starts that many
    // seconds after the previous entry starts; with 0 or less when the previous entry ends (its current
    // loop, for a looping one) plus `delay`. On an empty track it starts at once, or after `delay` seconds.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    // The entry playing on `track`, or nullptr.
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `seconds` (scaled by timeScale) and raises the callbacks that come due.
    void Update(double seconds);
    // Poses `skeleton` (made from the same data) as the tracks stand now. Bones still need
    // Skeleton::UpdateWorldTransform afterwards.
    void Apply(Skeleton& skeleton);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Callbacks for every entry of this state.
    Event<TrackEntry&> onStart, onInterrupt, onEnd, onComplete, onDispose;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

  private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        double waited = 0;  // time spent empty while the queue's head waits for its delay
    };
    enum class Notice { Start, Interrupt, End, Complete, Event, Dispose };
    struct Pending {
        Notice notice;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;
    };

    Track* TrackAt(int index);
    std::shared_ptr<TrackEntry> NewEntry(std::string_view animation, int track, bool loop);
    void Begin(Track& track, std::shared_ptr<TrackEntry> entry);
    void Finish(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
    void DropQueue(Track& track);
    void Advance(size_t trackIndex, double seconds);
    void RaiseDue(const std::shared_ptr<TrackEntry>& entry, double from, double to);
    void Post(Notice notice, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event = {});
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::deque<Pending> pending_;
    std::vector<const Animation*> toRestore_;
    float timeScale_ = 1;
    bool draining_ = false;
    bool updating_ = false;
    unsigned long long updateSerial_ = 0;
    bool mismatchLogged_ = false;
};

}  // namespace engine
