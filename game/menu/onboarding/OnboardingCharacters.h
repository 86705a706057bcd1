// A celebration loop on an onboarding page: the lion (or the rabbit) points, cheers twice and goes back to its idle,
// with a cheer and a laugh, and a scale pulse on the skeleton event "Scale"; a new run after every fourth idle.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class SkeletonGraphic;
struct SkeletonEvent;
class TrackEntry;
}  // namespace engine

class OnboardingCharacters : public engine::Component {
  public:
    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;
    bool isZumpo = true;  // the lion's names, else the rabbit's
    std::shared_ptr<const engine::AudioClip> laugh, yeah;
    int ZumpoCount = 0, tikoCount = 0;

    struct Names {
        std::string point, pointLoop, pointReturn, cheer, cheerReturn, idle;
    };
    static Names NamesFor(bool lion);

    void OnEnable() override;
    void OnDisable() override;
    void AnimationSequence();

  private:
    void OnStart(engine::TrackEntry& entry);
    void OnComplete(engine::TrackEntry& entry);
    void OnEvent(const engine::SkeletonEvent& event);
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
    void Unsubscribe();
    engine::Ref<engine::SkeletonGraphic> subscribed_;
};
