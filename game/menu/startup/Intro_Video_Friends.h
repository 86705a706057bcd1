// The start-up scene's character intro: Zumpo the lion, Tiko the rabbit, Wombo and Mirri play one of two short
// scenes to a sound track; when the lion's track ends the controller is told to load the main scene.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/skeletal/AnimationState.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class SkeletonGraphic;
class Sprite;
class Transform;
}  // namespace engine
class LoadingScreen;

class Intro_Video_Friends : public engine::Component {
  public:
    engine::Ref<engine::SkeletonGraphic> _SpineLion, _SpineTiko, _SpineWombo, _SpineMiri;
    engine::Ref<engine::Transform> Char_1, Char_2, Char_3, Char_4;  // the second variant's anchors
    std::shared_ptr<const engine::AudioClip> Intro_Video_ZumpoTiko, Intro_Video_WomboMiri;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<LoadingScreen> _LoadingScreen;
    int videoId = 1;
    // Art paths of the second variant's three pictures, put into image1 to image3.
    std::string obj1, obj2, obj3;
    engine::Ref<engine::Image> image1, image2, image3;

    // The animation a character plays in a variant: its prefix followed by the variant's digit.
    static std::string IntroAnimation(const std::string& prefix, int variant) {
        return prefix + std::to_string(variant);
    }

    void StartVideoAnimations();
    void OnDisable() override;

  private:
    engine::Routine PlayIntro();
    void Play(engine::SkeletonGraphic* character, const std::string& prefix);
    void Unsubscribe();
    // The lion's callbacks, removed through a handle: the lion may be gone first when the scene unloads.
    engine::Ref<engine::SkeletonGraphic> subscribedLead_;
    engine::ListenerId leadEvents_ = 0, leadCompletion_ = 0;
};
