/*
 * Drives one animator integer, set at random each time the object is enabled and again through two
 * named messages, so a clip can re-roll or clear it.
 */
#include "game/menu/popups/AnimationControlZumpoMainScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

void AnimationControlZumpoMainScreen::Awake() {
    RegisterMessage("ResetAnimVariable", [this] { ResetAnimVariable(); });
    RegisterMessage("setAnimVariable", [this] { setAnimVariable(); });
}

void AnimationControlZumpoMainScreen::OnEnable() {
    setAnimVariable();
}

void AnimationControlZumpoMainScreen::ResetAnimVariable() {
    if (engine::Animator* animator = _currentAnimator.get())
        animator->SetInteger("AnimState", 0);
}

void AnimationControlZumpoMainScreen::setAnimVariable() {
    // The integer range leaves out its upper bound, so the result is 1 or 2.
    if (engine::Animator* animator = _currentAnimator.get())
        animator->SetInteger("AnimState", engine::Random::Range(1, 3));
}
