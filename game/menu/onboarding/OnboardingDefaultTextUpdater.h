// The onboarding layout by screen shape: squarer screens get a taller ground strip and pages inset from the top and
// the bottom, so the pages keep clear of the strip.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class OnboardingDefaultTextUpdater : public engine::Component {
  public:
    engine::Ref<engine::GameObject> OurImpactTab, OurstoryTab, ForParentsTab;
    engine::Ref<engine::GameObject> Ground;
    engine::Ref<engine::GameObject> closeButton;

    struct Layout {
        float groundHeight;
        float bottomOffset;
        float topOffset;
    };
    static Layout LayoutFor(float aspect);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

  private:
    engine::Subscription resolution_;
};
