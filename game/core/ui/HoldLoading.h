// The shared hold-to-confirm control: a ring that fills over `Delay` seconds while a countdown pops "3", "2", "1".
// The hold counts when the ring fills while the digit reads "1". A release freezes the digit but lets the ring go
// on filling until a reset 1.5 s later, so a release during "1" still confirms. The control then fades out and
// destroys its own object (or hides it).
#pragma once

#include <functional>
#include <string>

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
    static inline engine::Ref<HoldLoading> Instance;  // the registered control; none while no panel holds one

    static constexpr float kCountdownStart = 0.2f;  // seconds before "3" pops
    static constexpr float kPopIn = 0.4f;           // the digit's out-back pop
    static constexpr float kPopStay = 0.4f;         // before it shrinks again
    static constexpr float kPopOut = 0.1f;
    static constexpr float kResetDelay = 1.5f;  // seconds from a release to the reset
    static constexpr float kDoneFade = 0.5f;
    static constexpr float kResetFade = 0.2f;

    engine::Ref<engine::GameObject> Loading1;  // the ring's background
    engine::Ref<engine::Image> Loading2;       // the filling ring; its child "Text" shows the digit
    float Delay = 3.5f;                        // seconds the ring takes to fill; callers wait as long
    bool IsHoldDone = false;                   // the last hold completed (until a release, a press or a caller)
    engine::Ref<engine::CanvasGroup> canvasgroup;
    bool IsdoNeedToDestroy = false;  // at the end the object is destroyed instead of hidden
    float delay1 = 1.0f;             // seconds between the digits

    // The press: shows the control, starts the fill and the countdown.
    void OnDownEvent(bool NeedToDestroy);
    // The release: clears IsHoldDone, freezes the digit and schedules the reset (before the fill end), or only
    // fades out (after it).
    void OnUpEvent(bool NeedToDestroy);
    // The ring is still filling.
    bool isHolding() const { return fill_ != 0; }
    // The digit shown ("" before "3").
    std::string digit() const;

    // Waits `Delay` from now, then until the fill end that started with the same press has run, and answers
    // IsHoldDone. Callers start it with the press; a release never cancels it.
    static engine::Routine AwaitResult(std::function<void(bool done)> then);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine Fill();
    engine::Routine Countdown();
    engine::Routine Reset();
    engine::Routine FadeOutAndEnd(float seconds);
    engine::Text* DigitText() const;
    void PopDigit();
    void FreezeDigit(float scale);
    void End();
    static void OpenGate();

    engine::RoutineId fill_ = 0, countdown_ = 0, reset_ = 0, fade_ = 0;
    // What the fill end (or the reset) of the current press decided; a later release does not undo it.
    bool fillEndDone_ = false, fillEndResult_ = false;
    int press_ = 0;
};
