/*
 * Calls attention to a share button with two named messages. OnEnable starts the repeating
 * highlight, each highlight books one squash, and OnDisable cancels both, so neither starts on a
 * hidden button. The highlight goes to AndroidButton's animator, while the squash scales this
 * component's own transform.
 */
#include "game/menu/friends/ShareButtonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"

namespace {
constexpr const char* kHighlight = "ShareAnimationHightlight";
constexpr const char* kSquash = "buttonAnimationAfterHighlight";
}  // namespace

void ShareButtonAnimation::Awake() {
    RegisterMessage(kHighlight, [this] { ShareAnimationHightlight(); });
    RegisterMessage(kSquash, [this] { buttonAnimationAfterHighlight(); });
}

void ShareButtonAnimation::OnEnable() {
    highlights = 0;
    squashes = 0;
    if (engine::GameObject* button = AndroidButton.get()) {
        button->SetActive(true);
        CurrentActiveAnimator = button->GetComponent<engine::Animator>();
    }
    InvokeRepeating(kHighlight, kFirstHighlight, kHighlightEvery);
}

void ShareButtonAnimation::OnDisable() {
    CancelInvoke(kHighlight);
    CancelInvoke(kSquash);
}

void ShareButtonAnimation::ShareAnimationHightlight() {
    ++highlights;
    if (engine::Animator* animator = CurrentActiveAnimator.get())
        animator->SetTrigger("StartAnimation");
    Invoke(kSquash, kSquashAfter);
}

void ShareButtonAnimation::buttonAnimationAfterHighlight() {
    ++squashes;
    engine::Transform& own = transform();
    DotweenObjectKill::On(gameObject());
    // Ends earlier tweens first, so that two do not drive the same scale.
    engine::tween::KillTarget(own);
    auto squash = engine::tween::NewSequence();
    // Down in 0.11 s, held for 0.1 s, back up in 0.11 s: 0.32 s in all, ending at full size.
    squash.Append(engine::tween::Scale(own, engine::Vector3{0.97f, 0.9f, 1}, 0.11f));
    squash.AppendInterval(0.1f);
    squash.Append(engine::tween::Scale(own, engine::Vector3{1, 1, 1}, 0.11f));
    squash.SetTarget(own);
}
