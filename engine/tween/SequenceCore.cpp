/*
 * Keeps tweens and callbacks with their start times and drives them from a single position.
 * TweenCore's timing calls Render, which turns a loop position into a timeline position, and
 * MoveTo then moves each affected tween through GotoNested and runs the callbacks that were
 * crossed. The cursor remembers the last position, so the next move knows its direction and what
 * it passes. Whatever changes items or the append point must end in Recalculate, or the length
 * goes stale.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

// The checks come before any change, so a refused tween stays as it was. The append point is left
// to the caller.
bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->killed) {
        Log::Error("Sequence", "cannot take a tween that was killed");
        return false;
    }
    if (tween->nested) {
        Log::Error("Sequence", "the tween belongs to a sequence already");
        return false;
    }
    if (tween.get() == this) {
        Log::Error("Sequence", "a sequence cannot hold itself");
        return false;
    }
    if (tween->loops < 0) {
        Log::Warning("Sequence", "an endless tween plays one loop inside a sequence");
        tween->loops = 1;
    }
    tween->nested = true;
    tween->playing = true;
    lastStart_ = std::max(0.0, at);
    items_.push_back({lastStart_, std::move(tween), nullptr});
    Recalculate();
    return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!callback)
        return;
    // lastStart_ is not touched, so a Join after a callback still lines up with the last tween.
    items_.push_back({std::max(0.0, at), nullptr, std::move(callback)});
    Recalculate();
}

void SequenceCore::ShiftAll(double seconds) {
    for (auto& item : items_)
        item.start += seconds;
    appendAt_ += seconds;
    cursor_ = -1;
    lastStart_ += seconds;
    Recalculate();
}

void SequenceCore::Recalculate() {
    // An interval at the end counts: the append point is part of the length.
    double end = 0;
    for (const auto& item : items_)
        end = std::max(end, item.start + item.span());
    duration = std::max(end, appendAt_);
}

void SequenceCore::Render(int loopIndex, double position, bool fire) {
    double at = position;
    // Odd yoyo loops run the timeline backwards: with a duration of 2, position 0.5 becomes 1.5.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1)
        at = duration - position;
    // A linear ease is skipped, which keeps the position in double precision; a zero duration
    // would divide by zero.
    if (duration > 0 && (ease != Ease::Linear || customEase))
        at = duration * Eased(static_cast<float>(at / duration));
    MoveTo(at, fire);
}

void SequenceCore::Rewind() {
    // Back to the start without callbacks, latest items first so earlier ones win on shared properties.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started && !it->tween->killed) {
            it->tween->Rewind();
            it->tween->loop = 0;
            // This also clears the tween's complete flag, without which MoveTo could skip it in
            // the next loop.
            it->tween->GotoNested(0, false);
        }
    // Before 0 rather than at 0, so that a callback at time 0 is crossed again.
    cursor_ = -1;
}

void SequenceCore::MoveTo(double to, bool fire) {
    // Frame steps add up a hair short of round times; a step within this of an item counts as reaching it.
    constexpr double kReach = 1e-7;
    for (const auto& item : items_) {
        if (std::abs(to - item.start) < kReach)
            to = item.start;
        double end = item.start + item.span();
        if (std::abs(to - end) < kReach)
            to = end;
    }
    double from = cursor_;
    cursor_ = to;
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && !killed; ++i) {
            Item item = items_[i];  // a copy: a callback may touch the sequence
            if (!item.tween) {
                // The old position is excluded and the new one included: steps 0.4, 0.5, 0.6 run a
                // callback at 0.5 once.
                if (fire && from < item.start && item.start <= to)
                    Guarded("Sequence", "callback", item.callback);
                continue;
            }
            double end = item.start + item.span();
            if (item.start > to || (from >= 0 && end <= from && item.tween->complete))
                continue;
            // A step that jumps over a whole item still brings it to its end: for an item from 1
            // to 1.5, a move from 0.9 to 2 gives 0.5.
            item.tween->GotoNested(std::clamp(to - item.start, 0.0, item.span()), fire);
        }
    } else {
        // Latest items go first, so where tweens share a property the earlier one has the last
        // word.
        for (size_t i = items_.size(); i-- > 0 && !killed;) {
            Item item = items_[i];
            if (!item.tween) {
                if (fire && to <= item.start && item.start < from)
                    Guarded("Sequence", "callback", item.callback);
                continue;
            }
            double end = item.start + item.span();
            if (item.start > from || end < to)
                continue;
            // It has taken no start values yet, and moving it now would start it.
            if (!item.tween->started)
                continue;
            item.tween->GotoNested(std::clamp(to - item.start, 0.0, item.span()), fire);
        }
    }
}

}  // namespace engine
