// The menu intro of the other characters (the cat, the bear, the dino): the rabbit's protocol on one skeleton that
// holds every character's animations ("<Name>_Entry", "<Name>_Intro_Updated_Final") and one skin a character.
// Parked off screen, 0.5 s later it slides and tilts in, plays entry, intro (voice and laugh on its events) and
// entry again, tells the scheduler its intro is over, slides back and is removed.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/skeletal/SkeletonGraphic.h"

class MainScreenOtherCharacterIntro : public engine::Component {
  public:
    static inline engine::Ref<MainScreenOtherCharacterIntro> Instance;
    static constexpr const char* kTemplate = "Prefabs/OtherCharacter_Spine";
    static constexpr float kTweenSeconds = 0.3f;

    engine::Ref<engine::SkeletonGraphic> AllCharacterSkeletonAnimation;
    std::string currentCharName;
    std::string currentAnimationPlaceName;
    int currentAnimationCount = 0;
    std::shared_ptr<const engine::AudioClip> Cat_Sound, Bear_Sound, Cat_laugh_Sound, Bear_laugh_Sound;
    engine::Ref<engine::AudioSource> audioSource;
    bool introEnded = false;  // on its way out

    // Parks the character off screen and starts it 0.5 s later.
    void startCharacterAnimation(const std::string& charName, const std::string& AnimationPlaceName);
    void startCharacterAnimation();
    void endCharacterAnimation();
    void OnComplete(engine::TrackEntry& entry);
    void OnEvent(const engine::SkeletonEvent& event);
    // Whether `charName` can play: the skeleton holds its entry and intro.
    bool canIntroduce(const std::string& charName) const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Play(const std::string& animation);
    void Subscribe();
    void Unsubscribe();
    engine::Ref<engine::SkeletonGraphic> subscribed_;
};
