/*
 * Drives one character's skeleton on track 0 by listening to its animation state while enabled.
 * OnComplete counts finished idle loops and calls AnimationSequence, which queues the whole
 * celebration and ends in the idle again, so the cycle keeps itself going. OnStart and OnComplete
 * also time the sounds, by comparing animation names with NamesFor.
 */
#include "game/menu/onboarding/OnboardingCharacters.h"

#include "engine/core/GameObject.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/BackgroundMusicController.h"

OnboardingCharacters::Names OnboardingCharacters::NamesFor(bool lion) {
    if (lion)
        return {"500minllion/Zu_N_500M_Point", "500minllion/Zu_N_500M_Point_Loop", "500minllion/Zu_N_500M_Point_R",
                "500minllion/Zu_N_Yeah",       "500minllion/Zu_N_Yeah_R",          "Idle"};
    return {"500minllion/TK_N_500M_Point_Flip",   "500minllion/TK_N_500M_Point_Loop_Flip",
            "500minllion/TK_N_500M_Point_R_Flip", "500minllion/TK_N_Yeah_Flip",
            "500minllion/TK_N_Yeah_R_Flip",       "500minllion/TK_N_500M_Idle"};
}

void OnboardingCharacters::OnEnable() {
    engine::SkeletonGraphic* skeleton = skeletonAnimation.get();
    if (!skeleton)
        return;
    // Enabling twice must not register the listeners twice. The skeleton is remembered in
    // subscribed_, so Unsubscribe reaches the right one even if skeletonAnimation has been changed
    // since.
    Unsubscribe();
    subscribed_ = skeleton;
    engine::Listen(skeleton->state(), *this)
        .OnStart(&OnboardingCharacters::OnStart)
        .OnComplete(&OnboardingCharacters::OnComplete)
        .OnEvent(&OnboardingCharacters::OnEvent);
}

void OnboardingCharacters::OnDisable() {
    Unsubscribe();
}

void OnboardingCharacters::Unsubscribe() {
    if (engine::SkeletonGraphic* skeleton = subscribed_.get())
        engine::StopListening(skeleton->state(), this);
    subscribed_ = nullptr;
}

void OnboardingCharacters::AnimationSequence() {
    engine::SkeletonGraphic* skeleton = skeletonAnimation.get();
    if (!skeleton)
        return;
    ZumpoCount = tikoCount = 0;
    const Names n = NamesFor(isZumpo);
    // A missing animation is logged by the state and left out of the chain.
    skeleton->state().SetAnimation(0, n.point, false);
    // With a delay of 0 each entry waits for the one before it to end. The cheer is listed twice
    // on purpose of the chain: it plays twice without looping.
    for (const std::string* next : {&n.pointLoop, &n.pointReturn, &n.cheer, &n.cheer, &n.cheerReturn})
        skeleton->state().AddAnimation(0, *next, false, 0);
    // The only looping entry, so it must come last; each of its loops reports to OnComplete.
    skeleton->state().AddAnimation(0, n.idle, true, 0);
}

void OnboardingCharacters::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    // The coroutine runs on the music controller, not on this component. Without a controller or a
    // clip nothing plays.
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get(); music && clip)
        music->StartCoroutine(music->PlayClip(clip, 0, SoundType::sfx));
}

void OnboardingCharacters::OnStart(engine::TrackEntry& entry) {
    if (entry.animationName() == NamesFor(isZumpo).point)
        Play(yeah);
}

void OnboardingCharacters::OnComplete(engine::TrackEntry& entry) {
    const Names n = NamesFor(isZumpo);
    int& count = isZumpo ? ZumpoCount : tikoCount;
    const std::string& name = entry.animationName();
    if (name == n.point) {
        count = 0;
    } else if (name == n.pointReturn) {
        Play(laugh);
    } else if (name == n.idle) {
        // Three idle loops raise the count from 0 to 3; the fourth finds 3 > 2 and starts a new
        // run.
        if (count > 2) {
            count = 0;
            AnimationSequence();
        } else {
            ++count;
        }
    }
}

void OnboardingCharacters::OnEvent(const engine::SkeletonEvent& event) {
    if (!event.data || event.name() != "Scale")
        return;
    // The skeleton's parent takes the pulse, or this object's own parent when no skeleton is set.
    engine::Transform* parent = transform().parent();
    if (engine::SkeletonGraphic* skeleton = skeletonAnimation.get())
        parent = skeleton->transform().parent();
    if (!parent)
        return;
    // The parent may be gone by the time the first tween ends, so the callback checks a Ref
    // instead of keeping a bare pointer. Growing, holding and shrinking take 0.25 + 1 + 0.25 = 1.5
    // seconds.
    engine::Ref<engine::Transform> handle = parent;
    engine::tween::Scale(*parent, 1.1f, 0.25f).SetEase(engine::Ease::Linear).SetTarget(parent).OnComplete([handle] {
        if (engine::Transform* t = handle.get())
            engine::tween::Scale(*t, 1.0f, 0.25f).SetEase(engine::Ease::Linear).SetDelay(1.0f).SetTarget(t);
    });
}
