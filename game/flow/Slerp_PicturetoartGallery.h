// Flies the copy of a finished picture from the level-complete board into the art-gallery button along an upward
// arc while it shrinks; on arrival the button plays its press and the copy goes, with a glitter sound.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Slerp_PicturetoartGallery : public engine::Component {
  public:
    engine::Vector3 startPos, endPos;  // world positions
    float timeToTravel = 1;            // seconds of flight
    engine::Ref<engine::GameObject> Alpha_Obj;
    engine::Ref<engine::GameObject> ArtGalleryButton;
    engine::Ref<engine::GameObject> obj_PictureCompleted;  // the flying copy
    std::shared_ptr<const engine::AudioClip> GlitterSound;
    engine::Vector3 startPosition, endPosition;
    engine::Vector3 bending{0, -1, 0};  // the arc's offset at mid-flight; (0, 1.5, 0) once flying

    static constexpr float kShrinkSeconds = 0.7f;

    // Stores the arguments and starts the flight on this component's object. The level-complete screen passes
    // 0.7 s.
    void startAnimation(engine::Vector3 startPos, engine::Vector3 endPos, engine::GameObject* obj_PictureCompleted,
                        engine::GameObject* Alpha_Obj, engine::GameObject* ArtGalleryButton,
                        std::shared_ptr<const engine::AudioClip> GlitterSound, float time);
    // The copy's place at flight progress s (0 to 1).
    engine::Vector3 PositionAt(float s) const;

  private:
    engine::Routine MoveToPosition();
    void OnStartAnim();
    void OnCompleteAnim();
};
