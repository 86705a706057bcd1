/*
 * Keeps the list of enabled animators and advances them from a frame hook. Animators add and
 * remove themselves as they are switched on and off, even from events raised in the middle of a
 * pass, so the pass walks a copy of the list.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Guard.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddHook(FramePhase::AfterUpdate,
                             [this] { Update(runtime_.clock().deltaTime, runtime_.clock().unscaledDeltaTime); });
}

AnimatorSystem::~AnimatorSystem() {
    // The hook's lambda captures this object, so it must not outlive it.
    runtime_.RemoveHook(hook_);
}

void AnimatorSystem::Add(Animator* animator) {
    for (auto& a : animators_)
        if (a.get() == animator)
            return;
    animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(const Animator* animator) {
    // The entry is emptied, not erased; Update drops empty entries at the end of its pass.
    for (auto& a : animators_)
        if (a.get() == animator)
            a.reset();
}

void AnimatorSystem::Update(double gameSeconds, double realSeconds) {
    // Animators switched on by an event during this pass start moving next frame.
    auto current = animators_;
    for (auto& ref : current) {
        // The copy can still hold an animator switched off earlier in this pass, hence the second
        // test.
        Animator* animator = ref.get();
        if (!animator || !animator->isActiveAndEnabled())
            continue;
        Guarded("Animator", animator->name(),
                [&] { animator->Advance(animator->unscaledTime ? realSeconds : gameSeconds); });
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
