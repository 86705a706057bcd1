// The shared hold-to-confirm control: a ring that fills over `Delay` seconds while a countdown shows "3", "2",
// "1". A completed hold opens the input gate and reports done; a release cancels it 1.5 s later. Either way the
// control fades out and then destroys its own object (or hides it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class HoldLoading : public engine::Component {
  public:
    static inline engine::Ref<HoldLoading> Instance;  // the first one created; none while no overlay holds one

    static constexpr float kCountdownStart = 0.2f;  // seconds before "3" shows
    static constexpr float kCancelDelay = 1.5f;     // seconds from a release to the cancel
    static constexpr float kDoneFade = 0.5f;
    static constexpr float kCancelFade = 0.2f;

    float Delay = 3.5f;                    // seconds the ring takes to fill
    bool IsHoldDone = false;               // the last hold completed
    engine::Ref<engine::GameObject> Ring;  // shown while a hold runs
    engine::Ref<engine::Image> RingFill;   // filled 0 to 1 over Delay
    engine::Ref<engine::Text> Countdown;
    engine::Ref<engine::CanvasGroup> Group;  // faded out at the end

    // Starts a hold; with `NeedToDestroy` the object is destroyed at the end, else hidden.
    void OnDownEvent(bool NeedToDestroy);
    // A release: clears IsHoldDone and, unless a cancel is pending, cancels an unfinished hold 1.5 s later.
    void OnUpEvent(bool NeedToDestroy);
    // A hold is filling the ring (neither completed nor released yet).
    bool isHolding() const { return hold_ != 0; }

    void Awake() override;

  private:
    engine::Routine Hold(bool needToDestroy);
    engine::Routine Cancel(bool needToDestroy);
    engine::Routine FadeOutAndEnd(float seconds, bool needToDestroy);
    void OpenGate();

    engine::RoutineId hold_ = 0;
    bool cancelPending_ = false;
    bool completed_ = false;
};
