/*
 * Builds a sequence's timeline while it may still change. Each method asks editable() for the
 * state and, on null, just returns the handle so that a chain can go on. A tween goes in through
 * SequenceCore::Insert, and only when that accepts it is it passed to TweenManager's Detach. The
 * append point decides where the next Append lands, and lastStart where the next Join does.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// A dead or killed sequence gives null silently, a started one logs an error. The pointer is
// borrowed, so use it within the call only.
SequenceCore* Sequence::editable() const {
    auto s = sequence_.lock();
    if (!s || s->killed)
        return nullptr;
    if (s->locked()) {
        Log::Error("Sequence", "cannot change a sequence that has started");
        return nullptr;
    }
    return s.get();
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* s = editable()) {
        auto core = tween.core();
        if (core && s->Insert(s->appendAt(), core)) {
            // The length is read after Insert, which cuts an endless tween to one loop; before
            // that it would be infinite. With the append point at 1, a delay of 0.2 and two loops
            // of 0.5, the next item goes at 2.2.
            s->SetAppendAt(s->appendAt() + core->delay + core->totalDuration());
            TweenManager::Instance().Detach(core.get());
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (SequenceCore* s = editable()) {
        auto core = tween.core();
        if (!core || core->nested || core->killed) {
            Log::Error("Sequence", "cannot take a tween that was killed or belongs to a sequence");
            return *this;
        }
        // ShiftAll runs before Insert has cut the loops, so an endless tween is counted as one
        // loop here.
        double span = core->delay + (core->loops < 0 ? core->duration : core->totalDuration());
        s->ShiftAll(span);
        if (s->Insert(0, core))
            TweenManager::Instance().Detach(core.get());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = editable()) {
        auto core = tween.core();
        // Read first, because Insert overwrites lastStart with the start of the new tween.
        double at = s->lastStart();
        if (core && s->Insert(at, core)) {
            s->SetAppendAt(std::max(s->appendAt(), at + core->delay + core->totalDuration()));
            TweenManager::Instance().Detach(core.get());
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (SequenceCore* s = editable()) {
        auto core = tween.core();
        double appendAt = s->appendAt();
        if (core && s->Insert(seconds, core)) {
            s->SetAppendAt(std::max(appendAt, seconds + core->delay + core->totalDuration()));
            TweenManager::Instance().Detach(core.get());
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = editable()) {
        s->SetAppendAt(s->appendAt() + std::max(0.0f, seconds));  // the length follows the append point
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = editable())
        s->ShiftAll(std::max(0.0f, seconds));
    return *this;
}

// The append point stays put, so callbacks appended in a row share one time and run in the order
// added when playing forwards.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = editable())
        s->InsertCallback(s->appendAt(), std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (SequenceCore* s = editable())
        s->InsertCallback(0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (SequenceCore* s = editable())
        s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine
