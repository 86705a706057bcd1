/*
 * Plays a press bounce on another object, the button, and undoes it when the hand goes.
 */
#include "game/core/animation/HandClickReviewAnimation.h"

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "game/core/animation/PressBounce.h"

using game::PlayPressBounce;
using game::SlowBounce;

void HandClickReviewAnimation::onEventTriggerCalled() {
    if (engine::GameObject* button = ButtonClick.get())
        PlayPressBounce(*button, SlowBounce(), 0);
}

void HandClickReviewAnimation::Release() {
    engine::GameObject* button = ButtonClick.get();
    if (!button)
        return;
    // Killed before the reset, or a running bounce would overwrite the scale of 1.
    engine::tween::KillTarget(button->transform());
    button->transform().SetLocalScale(engine::Vector3::one());
}
