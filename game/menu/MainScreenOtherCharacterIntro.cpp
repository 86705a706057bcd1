/*
 * Drives one character's menu intro as a small state machine stepped by the skeleton's completion
 * callbacks. The two-argument startCharacterAnimation stores the name and place and arms a delayed
 * message; the overload without arguments then plays the first animation and slides the object in.
 * Completions advance currentAnimationCount until endCharacterAnimation reports to
 * CharacterIntroController and tweens the object out. introEnded stops late completions and lets
 * OnDisable finish the removal, while subscribed_ remembers which skeleton holds the listeners.
 */
#include "game/menu/MainScreenOtherCharacterIntro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/CharacterIntroController.h"

namespace {
constexpr const char* kLabel = "MainScreenOtherCharacterIntro";
constexpr const char* kStart = "startCharacterAnimation";
}  // namespace

void MainScreenOtherCharacterIntro::Awake() {
    // The first instance keeps the slot; a later one leaves it alone, and OnDestroy clears it only
    // for its holder.
    if (!Instance)
        Instance = this;
    if (!AllCharacterSkeletonAnimation)
        AllCharacterSkeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonGraphic>();
    // Invoke reaches the overload without arguments through this name, so both must use kStart.
    RegisterMessage(kStart, [this] { startCharacterAnimation(); });
}

void MainScreenOtherCharacterIntro::Start() {
    Subscribe();
}

void MainScreenOtherCharacterIntro::OnDisable() {
    Unsubscribe();
    // Switched off on its way out: the tween that would remove it is gone.
    if (introEnded && !gameObject().pendingDestroy())
        engine::Destroy(&gameObject());
}

void MainScreenOtherCharacterIntro::OnDestroy() {
    Unsubscribe();
    if (Instance.get() == this)
        Instance = nullptr;
}

void MainScreenOtherCharacterIntro::Subscribe() {
    engine::SkeletonGraphic* skeleton = AllCharacterSkeletonAnimation.get();
    // Start and the delayed start both come here; listening twice would deliver each completion
    // twice and skip steps of the sequence.
    if (!skeleton || subscribed_.get() == skeleton)
        return;
    subscribed_ = skeleton;
    engine::Listen(skeleton->state(), *this)
        .OnComplete(&MainScreenOtherCharacterIntro::OnComplete)
        .OnEvent(&MainScreenOtherCharacterIntro::OnEvent);
}

void MainScreenOtherCharacterIntro::Unsubscribe() {
    // Detaches from the remembered skeleton, not the public field, which may have been reassigned
    // since. Clearing subscribed_ lets a later Subscribe attach again and makes the second call
    // from OnDestroy do nothing.
    if (engine::SkeletonGraphic* skeleton = subscribed_.get())
        engine::StopListening(skeleton->state(), this);
    subscribed_ = nullptr;
}

bool MainScreenOtherCharacterIntro::canIntroduce(const std::string& charName) const {
    const engine::SkeletonGraphic* skeleton = AllCharacterSkeletonAnimation.get();
    // For "Cat" this looks up "Cat_Entry" and "Cat_Intro_Updated_Final". The skin is not part of
    // the test: without one the character still plays, with a warning.
    return skeleton && skeleton->valid() && skeleton->state().FindAnimation(charName + "_Entry") &&
           skeleton->state().FindAnimation(charName + "_Intro_Updated_Final");
}

void MainScreenOtherCharacterIntro::Play(const std::string& animation) {
    if (engine::SkeletonGraphic* skeleton = AllCharacterSkeletonAnimation.get()) {
        skeleton->state().ClearTracks();
        // The last argument turns looping off, so the animation ends and OnComplete can choose the
        // next one.
        skeleton->state().SetAnimation(0, animation, false);
    }
}

void MainScreenOtherCharacterIntro::startCharacterAnimation(const std::string& charName,
                                                            const std::string& AnimationPlaceName) {
    // Step and flag are reset together, so an instance that already finished an intro can run
    // another from the beginning.
    currentAnimationCount = 0;
    introEnded = false;
    currentCharName = charName;
    currentAnimationPlaceName = AnimationPlaceName;
    if (engine::SkeletonGraphic* skeleton = AllCharacterSkeletonAnimation.get()) {
        if (skeleton->skeleton().data().FindSkin(charName))
            (void)skeleton->skeleton().SetSkin(charName);  // true: the skin was just found
        else
            engine::Log::Warning(kLabel, "no skin for", charName, "; the default one shows");
    }
    if (engine::RectTransform* rect = gameObject().rectTransform())
        rect->SetAnchoredPosition3D({100, -700, 0});
    Invoke(kStart, 0.5f);
}

void MainScreenOtherCharacterIntro::startCharacterAnimation() {
    // Attaches before the first Play, so the completion of the entry is heard even if OnDisable
    // had detached the listeners.
    Subscribe();
    Play(currentCharName + "_Entry");
    engine::RectTransform* rect = gameObject().rectTransform();
    // The entry is already playing here, so without a rect the sequence still runs to its end,
    // only with no slide.
    if (!rect)
        return;
    const std::string& place = currentAnimationPlaceName;
    if (place == "Main_Left") {
        DotweenObjectKill::On(gameObject());
        // The scale stays as the template made it.
        rect->SetAnchoredPosition3D({0, 0, 0});
        // From the origin it moves to x -100 while turning to 50 degrees, both within
        // kTweenSeconds.
        engine::tween::AnchorPosX(*rect, -100, kTweenSeconds).SetEase(engine::Ease::OutSine).SetTarget(*rect);
        engine::tween::LocalRotate(*rect, {0, 0, 50}, kTweenSeconds).SetEase(engine::Ease::OutSine).SetTarget(*rect);
    } else if (place == "Bottom_Center") {
        DotweenObjectKill::On(gameObject());
        // A stored 1 gives scale 0.8 and height 300. Otherwise the scale is 1 and the height 215
        // for "Bear", 200 for the others.
        const bool firstTimeUser = engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeUserAdd) == 1;
        const float scale = firstTimeUser ? 0.8f : 1.0f;
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetLocalScale({scale, scale, scale});
        const float y = firstTimeUser ? 300.0f : currentCharName == "Bear" ? 215.0f : 200.0f;
        engine::tween::AnchorPosY(*rect, y, kTweenSeconds).SetEase(engine::Ease::OutSine).SetTarget(*rect);
    }
}

void MainScreenOtherCharacterIntro::OnComplete(engine::TrackEntry& /*entry*/) {
    // A completion arriving after the end would otherwise notify the scheduler again and start a
    // second exit.
    if (introEnded)
        return;
    if (engine::SkeletonGraphic* skeleton = AllCharacterSkeletonAnimation.get())
        skeleton->state().ClearTracks();
    // The count tells which animation just ended: 0 the entry, so the intro follows; 1 the intro,
    // so the entry repeats; 2 the repeated entry, so the character leaves.
    if (currentAnimationCount == 0) {
        currentAnimationCount = 1;
        Play(currentCharName + "_Intro_Updated_Final");
    } else if (currentAnimationCount == 1) {
        currentAnimationCount = 2;
        Play(currentCharName + "_Entry");
    } else {
        endCharacterAnimation();
    }
}

void MainScreenOtherCharacterIntro::endCharacterAnimation() {
    // Set before the scheduler is told, so if that call leads to this object being switched off,
    // OnDisable already sees a finished intro.
    introEnded = true;
    if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
        intros->AgainCounterForAnimation();
    engine::RectTransform* rect = gameObject().rectTransform();
    const std::string& place = currentAnimationPlaceName;
    // Any other place has no exit tween; the object then stays until OnDisable removes it.
    if (!rect || (place != "Main_Left" && place != "Bottom_Center"))
        return;
    // The tween may outlast the object, so the callback holds a handle and checks it.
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
    // Only this tween carries the removal; the rotation lasts equally long and ends with it.
    engine::tween::AnchorPosX(*rect, 0, kTweenSeconds)
        .SetEase(engine::Ease::InSine)
        .SetTarget(*rect)
        .OnComplete(destroy);
}

void MainScreenOtherCharacterIntro::OnEvent(const engine::SkeletonEvent& event) {
    const bool soundOn = AudioManager::Instance && AudioManager::Instance->SoundStatus;
    StackManager* stack = StackManager::Instance.get();
    // A missing AudioManager counts as sound off, and with another screen on top the character
    // stays silent.
    if (!soundOn || !stack || stack->GetPeekScreenName() != "MainScreen")
        return;
    const std::string& name = event.name();
    // The dino's events play nothing.
    const auto& clip = name == "Cat_Lipsing"    ? Cat_Sound
                       : name == "Bear_Lipsing" ? Bear_Sound
                       : name == "Cat_Smiling"  ? Cat_laugh_Sound
                       : name == "Bear_Smiling" ? Bear_laugh_Sound
                                                : nullptr;
    if (engine::AudioSource* source = audioSource.get(); source && clip)
        source->PlayOneShot(clip);
}
