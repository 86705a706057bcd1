// The painting canvas's timed encouragement: once a mode's first-use help is finished the canvas asks the mascot
// for a cheer every 18 s (the first 18 s after it is started), and stops asking when a cheer is cut short or the
// canvas goes away. Lives on the canvas's object; the canvas decides when encouragement is switched on.
#pragma once

#include "engine/core/Component.h"

namespace game {
class EncouragementTimer : public engine::Component {
  public:
    static constexpr float kPeriod = 18;

    bool IsSpineAnimCalled = false;     // encouragement is switched on for the mode
    bool IsPositiveWordCalled = false;  // a timed cheer is on screen

    // Cancels pending cheers and, while this object is active, asks again every 18 s, the first after 18 s.
    void StopStartLionAnimation();
    // One cheer, when this object is active and encouragement is on.
    void ShowLionAnim();
    // Ends the cheers: with a cheer on screen (or `force`) the rabbits are hidden, and the lion too when it was a
    // timed cheer; the repeats are cancelled in every case.
    void CancelLionAnimInvoking(bool force);

    void OnDisable() override { CancelInvoke("ShowLionAnim"); }
};
}  // namespace game
