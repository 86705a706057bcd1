// Runs every free-standing tween once a frame (after Update, before LateUpdate), on game time or real
// time, and finds tweens by id or target. One per runtime.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager : public RuntimeService {
  public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;

    // The current runtime's manager, made on first use.
    static TweenManager& Instance();

    // Takes a new tween; it plays from the next tween update (this frame when made before it).
    Tween Add(std::shared_ptr<TweenCore> tween);
    // A sequence took the tween over: it is no longer run here.
    void Detach(const TweenCore* tween);

    // Moves every playing tween: `gameSeconds` for game-time tweens, `realSeconds` for real-time ones.
    void Update(double gameSeconds, double realSeconds);

    // Kills the tweens with this id / on this target key; with `complete` they first jump to their end.
    // Returns how many were killed.
    int KillId(std::string_view id, bool complete = false);
    int KillTargetKey(const void* key, bool complete = false);
    int KillAll(bool complete = false);
    int CompleteId(std::string_view id);
    int CompleteTargetKey(const void* key);
    int PauseTargetKey(const void* key);
    int PlayTargetKey(const void* key);
    bool IsTweeningId(std::string_view id) const;
    bool IsTweeningTargetKey(const void* key) const;
    // Active free-standing tweens (sequences count as one).
    int activeCount() const;

    // A speed factor on every tween.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Seeds for tweens that need randomness (shakes), in making order, so runs repeat exactly.
    unsigned NextSeed() { return ++seed_ * 2654435761u; }

  private:
    template <class Match, class Act>
    int ForEach(Match match, Act act);
    void Compact();

    Runtime& runtime_;
    int hook_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    float timeScale_ = 1;
    unsigned seed_ = 0;
    bool updating_ = false;
};

}  // namespace engine
