// The state of a sequence: tweens and callbacks placed on one timeline, which moves them as it plays.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a tween at `at` seconds; false (logged) when the tween is nested already, killed or endless.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    // Moves everything placed so far later by `seconds` (an interval at the start).
    void ShiftAll(double seconds);
    // Where the next Append goes, and where the last appended item began (for Join).
    double appendAt() const { return appendAt_; }
    double lastStart() const { return lastStart_; }
    void SetAppendAt(double at) {
        appendAt_ = at;
        Recalculate();
    }
    bool locked() const { return started; }
    size_t itemCount() const { return items_.size(); }

    void Render(int loopIndex, double position, bool fire) override;
    void Rewind() override;
    bool isSequence() const override { return true; }

  private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        double span() const { return tween ? tween->delay + tween->totalDuration() : 0; }
    };
    void MoveTo(double to, bool fire);
    void Recalculate();

    std::vector<Item> items_;
    double appendAt_ = 0;
    double lastStart_ = 0;
    double cursor_ = -1;  // the timeline position last applied; before the start at first
};

}  // namespace engine
