/*
 * Runs the free-standing tweens from one list, driven by a hook on the runtime's AfterUpdate
 * phase, and answers lookups by id or target key from that same list. Update and the lookups can
 * run callbacks that add, detach or kill tweens, so during a pass entries are nulled or marked
 * killed rather than erased, and Compact drops them once the pass is over. Tweens flagged nested
 * are skipped by the update, the lookups and the counts.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(FramePhase::AfterUpdate, [this] {
        const Clock& clock = runtime_.clock();
        Update(clock.deltaTime, clock.unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    // The hook's lambda holds this, so the hook has to go before the manager does.
    runtime_.RemoveHook(hook_);
    // Nothing is called back while the runtime goes away.
    for (auto& tween : tweens_)
        tween->killed = true;
}

TweenManager& TweenManager::Instance() {
    return Runtime::Current().Service<TweenManager>();
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    // The handle is made first because the move below empties the pointer.
    Tween handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

void TweenManager::Detach(const TweenCore* tween) {
    // A matching slot is nulled, not erased: Update may be walking the list by index, and an erase
    // would shift the next tween past its turn. Outside a pass the empty slot is dropped at once.
    for (auto& t : tweens_)
        if (t.get() == tween)
            t = nullptr;
    if (!updating_)
        Compact();
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t || t->killed; });
}

void TweenManager::Update(double gameSeconds, double realSeconds) {
    updating_ = true;
    // Tweens made by callbacks during this pass wait for the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The local copy also keeps the tween alive when its own callback detaches it.
        std::shared_ptr<TweenCore> tween = tweens_[i];  // a callback may reallocate the list
        if (!tween || tween->killed || tween->nested)
            continue;
        if (tween->targetGone()) {
            tween->killed = true;  // its object is gone: it ends without a word
            continue;
        }
        tween->Advance((tween->realTime ? realSeconds : gameSeconds) * timeScale_);
    }
    updating_ = false;
    Compact();
}

template <class Match, class Act>
int TweenManager::ForEach(Match match, Act act) {
    int n = 0;
    // Works on a copy, since act may run callbacks that change the list. Tweens added meanwhile
    // are not visited, and one killed by an earlier callback fails the killed check and is not
    // counted.
    auto copy = tweens_;
    for (auto& tween : copy)
        if (tween && !tween->killed && !tween->nested && match(*tween)) {
            act(*tween);
            ++n;
        }
    if (!updating_)
        Compact();
    return n;
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return ForEach([&](const TweenCore& t) { return t.id == id; }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillTargetKey(const void* key, bool complete) {
    if (!key)
        return 0;
    return ForEach([&](const TweenCore& t) { return t.targetKey == key; }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const TweenCore&) { return true; }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::CompleteId(std::string_view id) {
    return ForEach([&](const TweenCore& t) { return t.id == id; }, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::CompleteTargetKey(const void* key) {
    if (!key)
        return 0;
    return ForEach([&](const TweenCore& t) { return t.targetKey == key; }, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::PauseTargetKey(const void* key) {
    if (!key)
        return 0;
    return ForEach([&](const TweenCore& t) { return t.targetKey == key; }, [](TweenCore& t) { t.playing = false; });
}

int TweenManager::PlayTargetKey(const void* key) {
    if (!key)
        return 0;
    return ForEach([&](const TweenCore& t) { return t.targetKey == key; }, [](TweenCore& t) { t.playing = true; });
}

bool TweenManager::IsTweeningId(std::string_view id) const {
    // A paused or completed tween does not count as tweening, though activeCount includes it until
    // it is killed.
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
        return t && !t->killed && !t->nested && t->playing && !t->complete && t->id == id;
    });
}

bool TweenManager::IsTweeningTargetKey(const void* key) const {
    return key && std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
               return t && !t->killed && !t->nested && t->playing && !t->complete && t->targetKey == key;
           });
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return t && !t->killed && !t->nested;
    }));
}

}  // namespace engine
