/*
 * Runs the lion from the completion callbacks of his own animations: each finished one picks the
 * next, so the idle cycle needs no timer. MainLionWakeAnimation must come first, since it
 * subscribes the callbacks and starts the timed opening that ends in the idle cycle.
 * AnimationState and isShowIntroLionAnimation decide what a completion means, with the intro flag
 * taking precedence. The end of an intro, by completion or by disabling, is reported to
 * CharacterIntroController.
 */
#include "game/menu/LionSpineMainScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeletal/AnimationListeners.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/CharacterIntroController.h"

namespace {

constexpr const char* kLabel = "LionSpineMainScreenController";

bool MenuOnTop() {
    StackManager* stack = StackManager::Instance.get();
    return stack && stack->GetPeekScreenName() == "MainScreen";
}

}  // namespace

void LionSpineMainScreenController::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        // A duplicate leaves before it can take over Instance or register the message.
        return;
    }
    Instance = this;
    // The name must match the one OnEnable passes to Invoke.
    RegisterMessage("EnablePressed", [this] { EnablePressed(); });
}

void LionSpineMainScreenController::OnEnable() {
    if (!LionSpineSkeletonGraphics)
        LionSpineSkeletonGraphics = gameObject().GetComponent<engine::SkeletonGraphic>();
    // For the first 1.5 s isPressedAnyMode keeps its old value, so a mode chosen earlier still
    // mutes his clips that long.
    Invoke("EnablePressed", 1.5f);
    // OnDisable stops the wake routine, so a lion disabled during "MainWalk" would stay in a state
    // whose completions start no idle. He goes straight to the idle cycle instead.
    if (AnimationState == "MainWalk" || AnimationState == "MainIdle")
        MainScreenLionIdleAnimation();
}

void LionSpineMainScreenController::OnDisable() {
    if (isShowIntroLionAnimation) {
        // His intro ends with him: the scheduler is not left waiting.
        isShowIntroLionAnimation = false;
        if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
            if (intros->isAnyOtherAnimationWorking)
                intros->AgainCounterForAnimation();
    }
    if (wake_) {
        StopCoroutine(wake_);
        wake_ = 0;
    }
}

void LionSpineMainScreenController::OnDestroy() {
    Unsubscribe();
    if (Instance.get() == this)
        Instance = nullptr;
}

void LionSpineMainScreenController::Subscribe() {
    engine::SkeletonGraphic* skeleton = LionSpineSkeletonGraphics.get();
    // Waking him again on the same skeleton must not add the callbacks twice, or one completion
    // would advance IdelCount by two.
    if (!skeleton || subscribed_.get() == skeleton)
        return;
    Unsubscribe();
    subscribed_ = skeleton;
    engine::Listen(skeleton->state(), *this)
        .OnComplete(&LionSpineMainScreenController::LionAnimationsCompleteCallbacks)
        .OnEvent(&LionSpineMainScreenController::LionSkeletonAnimationsEventCallbacks);
}

void LionSpineMainScreenController::Unsubscribe() {
    // Works on the skeleton that was really subscribed, which can differ from
    // LionSpineSkeletonGraphics once that has been reassigned.
    if (engine::SkeletonGraphic* skeleton = subscribed_.get())
        engine::StopListening(skeleton->state(), this);
    subscribed_ = nullptr;
}

bool LionSpineMainScreenController::canIntroduce() const {
    const engine::SkeletonGraphic* skeleton = LionSpineSkeletonGraphics.get();
    // valid() is asked before state(), and a disabled lion is refused because his intro could not
    // run to its end.
    return skeleton && skeleton->valid() && skeleton->state().FindAnimation(kIntro) && isActiveAndEnabled();
}

std::string LionSpineMainScreenController::currentAnimation() const {
    const engine::SkeletonGraphic* skeleton = LionSpineSkeletonGraphics.get();
    return skeleton ? skeleton->AnimationName() : std::string();
}

void LionSpineMainScreenController::Play(const std::string& animation) {
    engine::SkeletonGraphic* skeleton = LionSpineSkeletonGraphics.get();
    if (!skeleton)
        return;
    // Checked before the tracks are cleared, so an unknown name leaves the current animation
    // running.
    if (!skeleton->state().FindAnimation(animation)) {
        engine::Log::Error(kLabel, "the lion has no animation", animation);
        return;
    }
    skeleton->state().ClearTracks();
    // Not looped: the cycle counts completions and chooses the next animation at each one.
    skeleton->state().SetAnimation(0, animation, false);
}

void LionSpineMainScreenController::MainLionWakeAnimation() {
    if (!LionSpineSkeletonGraphics)
        LionSpineSkeletonGraphics = gameObject().GetComponent<engine::SkeletonGraphic>();
    if (!LionSpineSkeletonGraphics) {
        engine::Log::Error(kLabel, "no lion skeleton on the menu");
        return;
    }
    if (wake_)
        StopCoroutine(wake_);
    wake_ = StartCoroutine(MainWakeAnimation());
    Subscribe();
}

engine::Routine LionSpineMainScreenController::MainWakeAnimation() {
    AnimationState = "MainWalk";
    co_await engine::WaitForSeconds(1);
    Play("Idle");
    co_await engine::WaitForSeconds(1);
    Play("Idle");
    co_await engine::WaitForSeconds(1);
    Play("Showing_Alphabets");
    co_await engine::WaitForSeconds(2.8f);
    // Cleared before the routine ends, so OnDisable does not try to stop a finished one.
    wake_ = 0;
    MainScreenLionIdleAnimation();
}

void LionSpineMainScreenController::MainScreenLionIdleAnimation() {
    IdelCount = 0;
    OtherObjectCount = 0;
    Play("Idle");
    AnimationState = "MainIdle";
}

void LionSpineMainScreenController::Lion_StopIntroductionAnimation() {
    if (!isShowIntroLionAnimation)
        return;
    isShowIntroLionAnimation = false;
    IdelCount = 0;
    Play("Idle");
    AnimationState = "MainIdle";
}

void LionSpineMainScreenController::LionAnimationsCompleteCallbacks(engine::TrackEntry& entry) {
    const std::string completed = entry.animationName();
    if (isShowIntroLionAnimation) {
        // A requested intro waits for the running animation to finish: that completion starts it,
        // and its own completion ends it. If the idle cycle was already playing kIntro when the
        // request came, that play counts as the intro.
        if (completed != kIntro) {
            Play(kIntro);
            return;
        }
        if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
            intros->AgainCounterForAnimation();
        Lion_StopIntroductionAnimation();
        return;
    }
    if (AnimationState != "MainIdle" || IdelCount > 5)
        return;
    // From 0, three completions replay "Idle", the fourth plays a special move, and the fifth
    // plays "Idle_New" and restarts the count.
    const int step = IdelCount++;
    if (step <= 2) {
        Play("Idle");
    } else if (step == 3) {
        ++OtherObjectCount;
        static constexpr const char* kSpecials[3] = {"Showing_Alphabets", "Idle_EB", kIntro};
        // The counter is raised first, so after a reset to 0 the order is "Idle_EB", kIntro,
        // "Showing_Alphabets", then round again.
        Play(kSpecials[OtherObjectCount % 3]);
    } else {
        IdelCount = 0;
        Play("Idle_New");
    }
}

void LionSpineMainScreenController::LionSkeletonAnimationsEventCallbacks(engine::TrackEntry& /*entry*/,
                                                                         const engine::SkeletonEvent& event) {
    const bool soundOn = AudioManager::Instance && AudioManager::Instance->SoundStatus;
    if (!soundOn || !MenuOnTop())
        return;
    if (event.name() == "Lion_Lipsing")
        StartCoroutine(PlayClip(LionIntrodSound, 0));
    else if (event.name() == "Lion_Smiling")
        StartCoroutine(PlayClip(LionLaughSound, 0));
}

engine::Routine LionSpineMainScreenController::PlayClip(std::shared_ptr<const engine::AudioClip> clip, float delay) {
    const bool soundOn = AudioManager::Instance && AudioManager::Instance->SoundStatus;
    if (!soundOn || !clip)
        co_return;
    if (delay != 0)
        co_await engine::WaitForSeconds(delay);
    // Tested after the wait, so a mode chosen during the delay still silences the clip.
    if (isPressedAnyMode)
        co_return;
    if (engine::AudioSource* source = audioSource.get())
        source->PlayOneShot(clip);
}

void LionSpineMainScreenController::stopPlayClipWhenPressedAnyMode() {
    // Ends only what is sounding now; later clips are held back by isPressedAnyMode, which this
    // method does not set.
    if (engine::AudioSource* source = audioSource.get())
        source->Stop();
}

bool LionSpineMainScreenController::isMainScreenEnable() const {
    return !isPressedAnyMode && MenuOnTop();
}
