// The main-menu lion: a wake sequence when the menu first shows, then an endless idle cycle with a special move
// every few idles, his intro ("Front_W_S_Hi") when the intro scheduler asks for it, and his voice and laugh from
// the events of whatever animation he plays, only with sound on, the menu on top and no mode chosen.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/SkeletonGraphic.h"

class LionSpineMainScreenController : public engine::Component {
  public:
    static inline engine::Ref<LionSpineMainScreenController> Instance;
    static constexpr const char* kIntro = "Front_W_S_Hi";

    engine::Ref<engine::SkeletonGraphic> LionSpineSkeletonGraphics;
    std::shared_ptr<const engine::AudioClip> LionIntrodSound, LionLaughSound;
    engine::Ref<engine::AudioSource> audioSource;
    int IdelCount = 0;
    int OtherObjectCount = 1;
    std::string AnimationState = "Normal";
    bool isPressedAnyMode = false;
    bool isShowIntroLionAnimation = false;

    void MainLionWakeAnimation();
    void Lion_IntroductionAnimation() { isShowIntroLionAnimation = true; }
    void Lion_StopIntroductionAnimation();
    void MainScreenLionIdleAnimation();
    // Stops the lion's voice at once (a mode was chosen).
    void stopPlayClipWhenPressedAnyMode();
    void EnablePressed() { isPressedAnyMode = false; }
    bool isMainScreenEnable() const;
    void LionAnimationsCompleteCallbacks(engine::TrackEntry& entry);
    void LionSkeletonAnimationsEventCallbacks(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    engine::Routine PlayClip(std::shared_ptr<const engine::AudioClip> clip, float delay);

    // Whether he can play his intro at all (a skeleton holding "Front_W_S_Hi").
    bool canIntroduce() const;
    bool isAwake() const { return AnimationState != "Normal"; }
    // The animation on his first track ("" without one).
    std::string currentAnimation() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine MainWakeAnimation();
    void Play(const std::string& animation);
    void Subscribe();
    void Unsubscribe();
    engine::Ref<engine::SkeletonGraphic> subscribed_;
    engine::RoutineId wake_ = 0;
};
