// A handle to a sequence: tweens, intervals and callbacks on one timeline, played as one tween.
//
//   auto seq = engine::tween::NewSequence();
//   seq.Append(engine::tween::LocalMoveY(t, 15, 0.35f)).Join(engine::tween::Scale(t, 1.25f, 0.35f));
//   seq.AppendInterval(0.2f).AppendCallback([] { ... });
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), sequence_(core) {}

    // Adds a tween after everything added so far. A tween can belong to one sequence only; it is moved by
    // the sequence from then on. Adding is done before the sequence starts (the frame it was made).
    Sequence& Append(const Tween& tween);
    // Adds a tween at the start of the sequence, moving everything else later.
    Sequence& Prepend(const Tween& tween);
    // Adds a tween starting with the item appended last.
    Sequence& Join(const Tween& tween);
    // Adds a tween at `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

  private:
    SequenceCore* editable() const;
    std::weak_ptr<SequenceCore> sequence_;
};

}  // namespace engine
