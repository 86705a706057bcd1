/*
 * Plays queued animations on tracks and reports what happens to them. Calls that set, add or clear
 * animations, and Update, change the tracks first and post notices to one pending queue; Drain
 * then delivers these in order, so callbacks find the tracks already in their new state. Update
 * moves the track times and lets RaiseDue find the event keys and loop ends that each step
 * crosses. Apply is separate: it turns the current track times into a pose and restores what ended
 * animations had keyed, which Finish collected for it.
 */
#include "engine/skeletal/AnimationState.h"

#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Times within this many seconds count as reached, so that summed frame steps (1/60 s each) hit keys
// placed on round times on the frame they are due.
constexpr double kReachEpsilon = 1e-5;
// A single update raises the keys of at most this many loops (a long stall of a very short animation).
constexpr long long kMaxLoopsPerUpdate = 1000;

bool Reached(double when, double now) {
    return when <= now + kReachEpsilon;
}

}  // namespace

// Track time keeps growing while an entry plays; this maps it into the animation. With a looping
// duration of 2, track time 5 gives 1 and -0.5 gives 1.5. An exact multiple of the duration gives
// 0, the start of the next loop.
double TrackEntry::animationTime() const {
    double d = animation_->duration;
    if (d <= 0)
        return 0;
    if (!loop_)
        return std::min(trackTime_, d);
    double t = std::fmod(trackTime_, d);
    return t < 0 ? t + d : t;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // An empty data object stands in for null, so the other methods can dereference data_ without
    // a check.
    if (!data_)
        data_ = std::make_shared<const SkeletonData>();
}

// Raises no callbacks: undelivered notices are dropped and their entries only marked.
AnimationState::~AnimationState() {
    // Entries still held by callers' handles read as gone from here on.
    for (auto& track : tracks_) {
        if (track->current)
            track->current->MarkDisposed();
        for (auto& queued : track->queue)
            queued->MarkDisposed();
    }
    for (auto& p : pending_)
        p.entry->MarkDisposed();
}

AnimationState::Track* AnimationState::TrackAt(int index) {
    if (index < 0) {
        Log::Error("Skeleton", data_->name, "track index must not be negative:", index);
        return nullptr;
    }
    // Missing lower tracks are created empty: asking for track 3 on a new state makes tracks 0 to
    // 3. Each Track sits behind a unique_ptr, so its address stays valid when the vector grows.
    while (static_cast<int>(tracks_.size()) <= index)
        tracks_.push_back(std::make_unique<Track>());
    return tracks_[index].get();
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(std::string_view animation, int track, bool loop) {
    const Animation* found = data_->FindAnimation(animation);
    if (!found) {
        Log::Error("Skeleton", data_->name.empty() ? "(unnamed)" : data_->name, "has no animation", animation);
        return nullptr;
    }
    auto entry = std::shared_ptr<TrackEntry>(new TrackEntry(*found, track, loop));
    if (updating_)
        entry->bornInUpdate_ = updateSerial_;  // set from a callback: first advanced next update
    return entry;
}

// Overwrites the current entry, so the caller must have finished the old one. The start notice is
// only posted here; the caller has to reach Drain for it to be delivered.
void AnimationState::Begin(Track& track, std::shared_ptr<TrackEntry> entry) {
    entry->started_ = true;
    track.current = entry;
    track.waited = 0;
    Post(Notice::Start, entry);
}

// The ended_ flag ensures an entry's closing notices are posted once. An entry dropped from the
// queue before it started gets only the dispose notice, and since it never posed anything there is
// nothing to restore.
void AnimationState::Finish(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
    if (entry->ended_)
        return;
    entry->ended_ = true;
    if (entry->started_) {
        if (interrupted)
            Post(Notice::Interrupt, entry);
        Post(Notice::End, entry);
        toRestore_.push_back(entry->animation_);
    }
    Post(Notice::Dispose, entry);
}

void AnimationState::DropQueue(Track& track) {
    for (auto& queued : track.queue)
        Finish(queued, false);
    track.queue.clear();
    track.waited = 0;
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animation, bool loop) {
    Track* track = TrackAt(trackIndex);
    if (!track)
        return nullptr;
    // The lookup comes before any change, so an unknown name leaves the current entry and the
    // queue as they were.
    auto entry = NewEntry(animation, trackIndex, loop);
    if (!entry)
        return nullptr;
    DropQueue(*track);
    if (track->current)
        Finish(track->current, true);
    track->current.reset();
    Begin(*track, entry);
    // Callbacks run only after the new entry is in place, so GetCurrent inside an interrupt
    // handler gives the new entry. The local shared_ptr keeps the entry alive even if a callback
    // replaces it.
    Drain();
    // A start callback may already have replaced it.
    return entry->ended_ ? nullptr : entry.get();
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animation, bool loop, float delay) {
    Track* track = TrackAt(trackIndex);
    if (!track)
        return nullptr;
    auto entry = NewEntry(animation, trackIndex, loop);
    if (!entry)
        return nullptr;
    // The new entry's delay counts from the start of this one, which is the end of the queue or,
    // with nothing queued, the playing entry.
    const TrackEntry* last = !track->queue.empty() ? track->queue.back().get() : track->current.get();
    if (!last) {
        if (delay <= 0) {
            Begin(*track, entry);
            Drain();
            return entry->ended_ ? nullptr : entry.get();
        }
        // With nothing to follow, the delay is measured against the track's waited time, which
        // starts again from zero.
        entry->delay_ = delay;
        track->waited = 0;
        track->queue.push_back(entry);
        return entry.get();
    }
    if (delay <= 0) {
        // After the previous entry's end: its current loop when it plays and loops, else its length.
        double length = last->duration();
        double end = length;
        // Only the playing entry has a track time to count from. Looping with length 2 at track
        // time 5, its end is 2 * (1 + 2) = 6, so a delay of -0.5 starts the new entry at 5.5. The
        // epsilon treats a time just short of a loop's end as past it, so the new entry then waits
        // for the following loop. A non-looping entry already past its length ends now.
        if (last == track->current.get()) {
            if (last->loop_ && length > 0)
                end = length * (1 + std::floor(last->trackTime_ / length + kReachEpsilon));
            else
                end = std::max(length, last->trackTime_);
        }
        delay = static_cast<float>(std::max(0.0, end + delay));
    }
    entry->delay_ = delay;
    track->queue.push_back(entry);
    return entry.get();
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size()))
        return;
    Track& track = *tracks_[trackIndex];
    DropQueue(track);
    if (track.current)
        Finish(track.current, false);
    // The track is emptied before Drain, so an animation that a callback starts on it is not wiped
    // by this reset.
    track.current.reset();
    Drain();
}

void AnimationState::ClearTracks() {
    for (auto& track : tracks_) {
        DropQueue(*track);
        if (track->current)
            Finish(track->current, false);
        track->current.reset();
    }
    // Delivery waits until all tracks are empty; draining inside the loop would let a later pass
    // clear what a callback had just started.
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()))
        return nullptr;
    return tracks_[track]->current.get();
}

void AnimationState::Update(double seconds) {
    ++updateSerial_;
    updating_ = true;
    double delta = std::max(0.0, seconds * timeScale_);
    // Callbacks run inside Advance and may add tracks, so the loop goes by index and reads the
    // size again each time.
    for (size_t i = 0; i < tracks_.size(); ++i)
        Advance(i, delta);
    updating_ = false;
}

void AnimationState::Advance(size_t trackIndex, double delta) {
    Track& track = *tracks_[trackIndex];
    if (!track.current) {
        if (track.queue.empty())
            return;
        // An entry queued on an empty track waits for its delay.
        track.waited += delta;
        auto head = track.queue.front();
        if (!Reached(head->delay_, track.waited))
            return;
        // The new entry gets only the time beyond its delay. With a delay of 0.1 and steps of
        // 0.06, the second step brings waited to 0.12 and passes on 0.02.
        delta = std::max(0.0, track.waited - head->delay_);
        track.queue.pop_front();
        Begin(track, head);
    }
    // This copy keeps the old entry alive after Begin puts another one in the track.
    std::shared_ptr<TrackEntry> entry = track.current;
    // An entry created by a callback during this same update, say from a lower track, stays at its
    // start; otherwise it would also be moved by a step that began before it existed.
    if (entry->bornInUpdate_ == updateSerial_) {
        Drain();
        return;
    }
    double from = entry->trackTime_;
    double to = from + delta * entry->timeScale_;
    // Hand over to queued entries whose delay falls inside this step; each one gets the rest of the step.
    while (!track.queue.empty() && Reached(track.queue.front()->delay_, to)) {
        auto next = track.queue.front();
        // A delay that has already gone by switches at the present time, not in the past: delay 1
        // at track time 3 switches at 3.
        double switchAt = std::max(static_cast<double>(next->delay_), from);
        // The old entry's keys up to the switch are posted before its interrupt and end notices.
        RaiseDue(entry, from, switchAt);
        entry->trackTime_ = switchAt;
        // Converts the unused track time back to unscaled time for the next entry. Going from 0.9
        // to 1.1 at time scale 2 with a switch at 1 leaves 0.1 / 2 = 0.05. The max is needed
        // because Reached accepts a delay slightly beyond the step's end.
        double rest = entry->timeScale_ != 0 ? std::max(0.0, (to - switchAt) / entry->timeScale_) : 0;
        track.queue.pop_front();
        Finish(entry, true);
        Begin(track, next);
        entry = next;
        from = entry->trackTime_;
        to = from + rest * entry->timeScale_;
    }
    RaiseDue(entry, from, to);
    // Set before Drain, so callbacks read the track time at the end of the step; the key's own
    // time is in the event.
    entry->trackTime_ = to;
    Drain();
}

// Posts the event keys and completions between two track times without delivering them. Both ends
// use the same tolerance, so adjoining steps do not raise a key twice: a step to 0.499995 raises a
// key at 0.5, and the next step sees it as already reached.
void AnimationState::RaiseDue(const std::shared_ptr<TrackEntry>& entry, double from, double to) {
    const Animation& animation = *entry->animation_;
    // On the first step `from` has already reached time 0, so without this flag a key at 0 would
    // never be raised.
    bool first = !entry->fired_;
    entry->fired_ = true;
    // A time is due when `to` reaches it and `from` had not (on the first step, everything up to `to`).
    auto due = [&](double when) { return Reached(when, to) && (first || !Reached(when, from)); };
    auto raiseEvents = [&](double loopStart) {
        for (const Animation::EventKey& key : animation.events) {
            if (!due(loopStart + key.time))
                continue;
            SkeletonEvent event;
            event.data = &data_->events[key.event];
            event.time = key.time;
            event.intValue = key.intValue;
            event.floatValue = key.floatValue;
            event.stringValue = key.stringValue;
            Post(Notice::Event, entry, std::move(event));
        }
    };
    double length = animation.duration;
    if (length <= 0) {
        // A zero-length animation completes on its first step, and on every step when looping.
        if (first)
            raiseEvents(0);
        if (first || entry->loop_) {
            entry->completedLoops_++;
            Post(Notice::Complete, entry);
        }
        return;
    }
    if (!entry->loop_) {
        raiseEvents(0);
        if (due(length)) {
            entry->completedLoops_++;
            Post(Notice::Complete, entry);
        }
        return;
    }
    // Finds the loops the step touches. With length 1, going from 0.9 to 2.1 visits loops 0 to 2
    // and posts completions at 1 and 2. The epsilons widen the range so that keys near a loop
    // boundary are not missed, and due filters out what does not belong.
    long long lastLoop = static_cast<long long>(std::floor((to + kReachEpsilon) / length));
    long long firstLoop =
        first ? 0 : std::max(0LL, static_cast<long long>(std::floor((from - kReachEpsilon) / length)));
    // Keeps the latest loops and skips earlier ones, which are not counted in completedLoops_
    // either. A first step of 1000 s with length 0.5 gives lastLoop 2000, starts at loop 1000 and
    // adds 1000 completions.
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerUpdate);
    for (long long k = firstLoop; k <= lastLoop; ++k) {
        raiseEvents(static_cast<double>(k) * length);
        if (due(static_cast<double>(k + 1) * length)) {
            entry->completedLoops_++;
            Post(Notice::Complete, entry);
        }
    }
}

// The pending notice shares ownership, so an entry already gone from its track lives until its
// last notice is delivered.
void AnimationState::Post(Notice notice, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event) {
    pending_.push_back(Pending{notice, entry, std::move(event)});
}

void AnimationState::Drain() {
    if (draining_)
        return;  // the outer drain delivers what callbacks add
    draining_ = true;
    const std::string& who = data_->name;
    while (!pending_.empty()) {
        // Taken off the queue before any handler runs, since handlers may post more notices. For
        // each notice the entry's own callbacks run before those of the whole state.
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        TrackEntry& e = *p.entry;
        switch (p.notice) {
            case Notice::Start:
                Guarded("SkeletonStart", who, [&] { e.onStart(e); });
                Guarded("SkeletonStart", who, [&] { onStart(e); });
                break;
            case Notice::Interrupt:
                Guarded("SkeletonInterrupt", who, [&] { e.onInterrupt(e); });
                Guarded("SkeletonInterrupt", who, [&] { onInterrupt(e); });
                break;
            case Notice::End:
                Guarded("SkeletonEnd", who, [&] { e.onEnd(e); });
                Guarded("SkeletonEnd", who, [&] { onEnd(e); });
                break;
            case Notice::Complete:
                Guarded("SkeletonComplete", who, [&] { e.onComplete(e); });
                Guarded("SkeletonComplete", who, [&] { onComplete(e); });
                break;
            case Notice::Event:
                Guarded("SkeletonEvent", who, [&] { e.onEvent(e, p.event); });
                Guarded("SkeletonEvent", who, [&] { onEvent(e, p.event); });
                break;
            case Notice::Dispose:
                Guarded("SkeletonDispose", who, [&] { e.onDispose(e); });
                Guarded("SkeletonDispose", who, [&] { onDispose(e); });
                // Marked only after the dispose handlers have run, so they still see the entry as
                // present.
                e.MarkDisposed();
                break;
        }
    }
    draining_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (skeleton.sharedData() != data_) {
        if (!mismatchLogged_)
            Log::Error("Skeleton", data_->name, "state applied to a skeleton of other data");
        mismatchLogged_ = true;
        return;
    }
    // Stopped animations give back what they keyed; playing ones start from the setup pose, so that
    // a partly covering track mixes with the pose of the tracks below it and never drifts.
    for (const Animation* stopped : toRestore_)
        stopped->ResetKeyedToSetup(skeleton, true);
    // Restoring happens once per ended animation; after that, other code may change those
    // properties without being overwritten here.
    toRestore_.clear();
    // All resets come before the first pose is applied. Resetting each track just before applying
    // it would wipe what a lower track had written to the same bones.
    for (auto& track : tracks_)
        if (track->current)
            track->current->animation_->ResetKeyedToSetup(skeleton, false);
    for (auto& track : tracks_) {
        const TrackEntry* entry = track->current.get();
        // A track with zero alpha adds no pose, yet its keyed bones and colours were still reset
        // above.
        if (!entry || entry->alpha_ <= 0)
            continue;
        // Alpha is capped at 1 so that the blend cannot overshoot the keyed values.
        entry->animation_->Apply(skeleton, static_cast<float>(entry->animationTime()), std::min(1.0f, entry->alpha_));
    }
}

}  // namespace engine
