// The rabbit's turn on the main menu: made from "Prefabs/Rabbit_Spine" under the menu's left anchor, she waits off
// screen, slides and tilts in, plays "Entry", "Intro" (her voice and laugh on its events) and "Entry" again, tells
// the scheduler her intro is over, slides back out and is removed.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/skeletal/SkeletonGraphic.h"

class MainScreenRabbitSpine : public engine::Component {
  public:
    static inline engine::Ref<MainScreenRabbitSpine> Instance;
    static constexpr float kTweenSeconds = 0.3f;
    static constexpr float kPoseScale = 28;

    engine::Ref<engine::SkeletonGraphic> RabbitSkeletonAnimation;
    std::string currentAnimationPlaceName;
    int currentAnimationCount = 0;
    std::shared_ptr<const engine::AudioClip> RabbitIntro, RabbitLaugh;
    engine::Ref<engine::AudioSource> audioSource;
    float tikko_Right = 85;
    float tikko_left = -80;
    bool introEnded = false;  // her intro is over: she is on her way out

    // Parks her off screen and starts her 0.5 s later.
    void startCharacterAnimation(const std::string& charName, const std::string& AnimationPlaceName);
    void startCharacterAnimation();
    void endCharacterAnimation();
    void OnComplete(engine::TrackEntry& entry);
    void OnEvent(const engine::SkeletonEvent& event);
    // Whether she can play at all (a skeleton holding "Entry" and "Intro").
    bool canIntroduce() const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Play(const char* animation);
    void Subscribe();
    void Unsubscribe();
    engine::Ref<engine::SkeletonGraphic> subscribed_;
};
