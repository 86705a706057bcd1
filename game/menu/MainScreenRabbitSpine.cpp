/*
 * Plays the rabbit's intro in three steps, each started by the completion of the one before. A
 * start request stores the place and waits on a delayed message; the message handler attaches the
 * listeners, plays the first animation and tweens her into a pose that depends on the place. When
 * the last step completes, endCharacterAnimation sets introEnded, notifies
 * CharacterIntroController and tweens her back before destroying the object. Start must have run
 * before the slide, because it works out the side offsets from the device's notch and orientation.
 */
#include "game/menu/MainScreenRabbitSpine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/CharacterIntroController.h"

namespace {
constexpr const char* kLabel = "MainScreenRabbitSpine";
constexpr const char* kStart = "startCharacterAnimation";
}  // namespace

void MainScreenRabbitSpine::Awake() {
    // The newest instance takes the slot even if another holds it, which is why OnDestroy checks
    // before clearing: an older rabbit going away must not erase the newer one.
    Instance = this;
    if (!RabbitSkeletonAnimation)
        RabbitSkeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonGraphic>();
    // The lambda selects the overload without arguments, the one the delayed message is meant to
    // run.
    RegisterMessage(kStart, [this] { startCharacterAnimation(); });
}

void MainScreenRabbitSpine::Start() {
    // A notch device in LandscapeLeft gets 40 and -35 instead of 85 and -80, so she slides less
    // far on both sides. The orientation is read once; turning the device later does not change
    // the offsets.
    const bool notchLeft =
        GameUIController::isNotchDevice && engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft;
    tikko_Right = notchLeft ? 40 : 85;
    tikko_left = notchLeft ? -35 : -80;
    Subscribe();
}

void MainScreenRabbitSpine::OnDisable() {
    Unsubscribe();
    // Switched off on her way out (the menu hidden mid-exit): the tween that would remove her is gone.
    if (introEnded && !gameObject().pendingDestroy())
        engine::Destroy(&gameObject());
}

void MainScreenRabbitSpine::OnDestroy() {
    Unsubscribe();
    if (Instance.get() == this)
        Instance = nullptr;
}

void MainScreenRabbitSpine::Subscribe() {
    engine::SkeletonGraphic* skeleton = RabbitSkeletonAnimation.get();
    // Makes repeated calls harmless, as Start and the delayed start both subscribe.
    if (!skeleton || subscribed_.get() == skeleton)
        return;
    subscribed_ = skeleton;
    engine::Listen(skeleton->state(), *this)
        .OnComplete(&MainScreenRabbitSpine::OnComplete)
        .OnEvent(&MainScreenRabbitSpine::OnEvent);
}

void MainScreenRabbitSpine::Unsubscribe() {
    // Uses the skeleton that was actually subscribed, so the listeners come off even if
    // RabbitSkeletonAnimation now points elsewhere.
    if (engine::SkeletonGraphic* skeleton = subscribed_.get())
        engine::StopListening(skeleton->state(), this);
    subscribed_ = nullptr;
}

bool MainScreenRabbitSpine::canIntroduce() const {
    const engine::SkeletonGraphic* skeleton = RabbitSkeletonAnimation.get();
    return skeleton && skeleton->valid() && skeleton->state().FindAnimation("Entry") &&
           skeleton->state().FindAnimation("Intro");
}

void MainScreenRabbitSpine::Play(const char* animation) {
    if (engine::SkeletonGraphic* skeleton = RabbitSkeletonAnimation.get()) {
        // Clearing first leaves nothing of the previous animation on the tracks when the new one
        // starts.
        skeleton->state().ClearTracks();
        skeleton->state().SetAnimation(0, animation, false);
    }
}

void MainScreenRabbitSpine::startCharacterAnimation(const std::string& /*charName*/,
                                                    const std::string& AnimationPlaceName) {
    // Starts the sequence afresh, also for an instance whose earlier intro had ended. The
    // character name is ignored, since her animation names are fixed.
    currentAnimationCount = 0;
    introEnded = false;
    currentAnimationPlaceName = AnimationPlaceName;
    if (engine::RectTransform* rect = gameObject().rectTransform())
        rect->SetAnchoredPosition3D({100, -700, 0});
    Invoke(kStart, 0.5f);
}

void MainScreenRabbitSpine::startCharacterAnimation() {
    // OnDisable may have detached the listeners since Start; without them nothing would move her
    // past the first "Entry".
    Subscribe();
    Play("Entry");
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect)
        return;
    const std::string& place = currentAnimationPlaceName;
    if (place == "Main_Left" || place == "Main_Right") {
        DotweenObjectKill::On(gameObject());
        const bool left = place == "Main_Left";
        // On the left she sits at y 0 with scale 28 and tilts to 60 degrees. On the right she sits
        // at y -85, tilts to -50, and the scale is (-27, 27, 27), whose negative x mirrors her.
        rect->SetAnchoredPosition3D({0, left ? 0.0f : -85.0f, 0});
        rect->SetLocalScale({left ? kPoseScale : -27.0f, left ? kPoseScale : 27.0f, left ? kPoseScale : 27.0f});
        engine::tween::AnchorPosX(*rect, left ? tikko_left : tikko_Right, kTweenSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(*rect);
        engine::tween::LocalRotate(*rect, {0, 0, left ? 60.0f : -50.0f}, kTweenSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(*rect);
    } else if (place == "Bottom_Center") {
        // Here she rises straight up to y 170 with no tilt.
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetLocalScale({kPoseScale, kPoseScale, kPoseScale});
        engine::tween::AnchorPosY(*rect, 170, kTweenSeconds).SetEase(engine::Ease::OutSine).SetTarget(*rect);
    }
}

void MainScreenRabbitSpine::OnComplete(engine::TrackEntry& /*entry*/) {
    // Keeps a late completion from ending the intro twice.
    if (introEnded)
        return;
    if (engine::SkeletonGraphic* skeleton = RabbitSkeletonAnimation.get())
        skeleton->state().ClearTracks();
    // Count 0 leads to "Intro", 1 to the second "Entry" and 2 to the exit. The count moves on
    // before Play, so a completion raised by the new animation finds the right step.
    if (currentAnimationCount == 0) {
        currentAnimationCount = 1;
        Play("Intro");
    } else if (currentAnimationCount == 1) {
        currentAnimationCount = 2;
        Play("Entry");
    } else {
        endCharacterAnimation();
    }
}

void MainScreenRabbitSpine::endCharacterAnimation() {
    // Raised before the notification, so OnDisable can tell a finished intro from an interrupted
    // one even while the scheduler is being told.
    introEnded = true;
    if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
        intros->AgainCounterForAnimation();
    engine::RectTransform* rect = gameObject().rectTransform();
    const std::string& place = currentAnimationPlaceName;
    // A place with no entrance pose has no exit either; the object then remains until it is
    // disabled.
    if (!rect || (place != "Main_Left" && place != "Main_Right" && place != "Bottom_Center"))
        return;
    // A checked handle, because the object can go away before the tween completes.
    engine::Ref<engine::GameObject> self = &gameObject();
    auto destroy = [self] {
        if (engine::GameObject* object = self.get())
            engine::Destroy(object);
    };
    if (place == "Bottom_Center") {
        engine::tween::AnchorPosY(*rect, 0, kTweenSeconds)
            .SetEase(engine::Ease::InSine)
            .SetTarget(*rect)
            .OnComplete(destroy);
        return;
    }
    engine::tween::LocalRotate(*rect, {0, 0, 0}, kTweenSeconds).SetEase(engine::Ease::InSine).SetTarget(*rect);
    // Removal waits for this slide, which runs alongside the rotation back to 0 for the same time.
    engine::tween::AnchorPosX(*rect, 0, kTweenSeconds)
        .SetEase(engine::Ease::InSine)
        .SetTarget(*rect)
        .OnComplete(destroy);
}

void MainScreenRabbitSpine::OnEvent(const engine::SkeletonEvent& event) {
    const bool soundOn = AudioManager::Instance && AudioManager::Instance->SoundStatus;
    StackManager* stack = StackManager::Instance.get();
    // Her voice is tied to the main menu being on top of the stack, so a screen opened over it
    // mutes her events.
    if (!soundOn || !stack || stack->GetPeekScreenName() != "MainScreen")
        return;
    engine::AudioSource* source = audioSource.get();
    const auto& clip = event.name() == "Rabbit_Lipsing"   ? RabbitIntro
                       : event.name() == "Rabbit_Smiling" ? RabbitLaugh
                                                          : nullptr;
    // The warning is limited to her two known events with an unset clip; other events, or a
    // missing audio source, pass without a message.
    if (source && clip)
        source->PlayOneShot(clip);
    else if (!clip && (event.name() == "Rabbit_Lipsing" || event.name() == "Rabbit_Smiling"))
        engine::Log::Warning(kLabel, "no clip for", event.name());
}
