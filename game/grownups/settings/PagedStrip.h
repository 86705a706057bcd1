// What the Home tab's paged strips (the carousel, the quick facts) share: a drag along the strip that asks for
// the next or the previous page once it has gone far enough, and the arrow keys that page a strip holding the
// keyboard focus.
#pragma once

namespace engine {
class GameObject;
}

namespace game {
class StripDrag {
  public:
    // `countsAtThreshold`: a move of exactly `threshold` asks for a page; otherwise it must go past it.
    StripDrag(float threshold, bool countsAtThreshold) : threshold_(threshold), atThreshold_(countsAtThreshold) {}

    // From the pointer's place along the strip and the strip's own place when the drag starts.
    void Begin(float pointer, float strip = 0) {
        active_ = true;
        pointer_ = pointer;
        strip_ = strip;
    }
    void End() { active_ = false; }
    bool active() const { return active_; }
    float pointerStart() const { return pointer_; }
    float stripStart() const { return strip_; }

    // The page a move of `moved` along the strip asks for: +1 the next (a move leftwards), -1 the one before,
    // 0 none yet.
    int Direction(float moved) const;

  private:
    float threshold_;
    bool atThreshold_;
    bool active_ = false;
    float pointer_ = 0;
    float strip_ = 0;
};

// The page the arrow keys ask of `strip` this frame while it holds the keyboard focus and input is taken: +1 for
// the right arrow, -1 for the left, 0 otherwise.
int StripArrow(const engine::GameObject& strip);
}  // namespace game
