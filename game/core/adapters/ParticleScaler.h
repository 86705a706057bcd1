// Scales an effect by the screen type as ScreenScale does (but in all three axes on Tall screens) and then gives
// every descendant the very same local scale, through all levels. Descendants must be laid-out UI objects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class ParticleScaler : public engine::Component {
  public:
    engine::Vector3 wideScreenScale{1, 1, 1};

    // Applies the rule and copies the scale down (nothing without a resolution detector).
    void UpdateResolution();
    // Sets the local scale of every descendant of `root` to this adapter's own local scale, depth first. A
    // descendant without a rectangle is logged and skipped with its own descendants.
    void ResolutionChange(engine::Transform& root);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Subscription resolution_;
};
