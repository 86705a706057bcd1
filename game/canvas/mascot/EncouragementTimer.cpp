/*
 * Keeps one repeating call to ShowLionAnim, started and cancelled by name, and remembers in
 * IsPositiveWordCalled whether it has asked for a cheer since the last reset.
 */
#include "game/canvas/mascot/EncouragementTimer.h"

#include "engine/core/GameObject.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"

using game::EncouragementTimer;
using game::MascotStage;

void EncouragementTimer::StopStartLionAnimation() {
    IsPositiveWordCalled = false;
    // Keeps repeats from piling up: started at 0 s and again at 10 s, the next cheer comes at 28
    // s.
    CancelInvoke("ShowLionAnim");
    if (gameObject().activeInHierarchy())
        InvokeRepeating("ShowLionAnim", kPeriod, kPeriod, [this] { ShowLionAnim(); });
}

void EncouragementTimer::ShowLionAnim() {
    if (!gameObject().activeInHierarchy() || !IsSpineAnimCalled)
        return;
    IsPositiveWordCalled = true;
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->ShowingLionAnimforMotivationSound(0);
}

void EncouragementTimer::CancelLionAnimInvoking(bool force) {
    if (IsPositiveWordCalled || force) {
        LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
        if (MascotStage* stage = mascot ? mascot->stage.get() : nullptr) {
            stage->DisableTikkoCanvas(true);
            stage->DisableTikkoCanvas(false);
            // With `force` alone the lion stays, since he may be on screen for something other
            // than a timed cheer.
            if (IsPositiveWordCalled && stage->IsLionCanvasShown())
                stage->DisableLionCanvas();
        }
    }
    IsPositiveWordCalled = false;
    CancelInvoke("ShowLionAnim");
}
